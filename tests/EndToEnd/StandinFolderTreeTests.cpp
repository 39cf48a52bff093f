// The folder tree in front of the stand-in process: the real fetcher sends node requests
// through the real connection; the tree loads the drive's first level when shown, a folder's
// subfolders when opened, the sizes in the background, and the paths of the excluded set once.
#include "StandinFixture.h"

#include "LumoraCore/ServerBridge/Jobs/BlacklistJobs.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/RequestNum.h"
#include "LumoraCoreUI/Widgets/Trees/FolderTree/EngineFileTreeChildrenFetcher.h"
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeHeaderView.h"
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeSizeDelegate.h"
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeView.h"
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FoldersToSynchroView.h"
#include "support/EnglishTexts.h"

#include <QAbstractItemModelTester>
#include <QTreeView>

namespace EndToEnd {
namespace {

using namespace Lumora;

constexpr qint32 kFolderTreeUser = 1;
constexpr qint32 kFolderTreeDrive = 1;
constexpr qint32 kFolderTreeSynchro = 1;
// The drive's root folder, whose subfolders the tree shows.
const QString kFolderTreeRoot = QStringLiteral("1");

class StandinFolderTreeTest : public StandinTest {
protected:
    StandinFolderTreeTest()
    {
        startStandin({}, {QStringLiteral("--world"), QStringLiteral(LUMORA_TEST_WORLDS "/FolderTree.json")});
    }

    ~StandinFolderTreeTest() override
    {
        // Fetches still on their way end once the tree is gone.
        view.reset();
        TestSupport::drainEvents();
    }

    FileTreeOutlineView &outline() const { return *view->fileTreeView()->outline(); }
    FileTreeModel &model() const { return *outline().model(); }

    QModelIndex row(const QString &name, int column = FileTreeModel::checkboxColumn) const
    {
        const auto found = model().match(model().index(0, FileTreeModel::nameColumn), Qt::DisplayRole, name, 1,
                                         Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? QModelIndex() : found.constFirst().siblingAtColumn(column);
    }
    QStringList rowNames(const QModelIndex &parent = {}) const
    {
        QStringList names;
        for (int index = 0; index < model().rowCount(parent); ++index)
            names << model().index(index, FileTreeModel::nameColumn, parent).data().toString();
        return names;
    }
    Qt::CheckState checkbox(const QString &name) const
    {
        return Qt::CheckState(row(name, FileTreeModel::checkboxColumn).data(Qt::CheckStateRole).toInt());
    }
    bool pending(const QString &name) const
    {
        return row(name, FileTreeModel::checkboxColumn).data(FileTreeModel::PendingRole).toBool();
    }
    QString sizeText(const QString &name) const
    {
        const QVariant size = row(name, FileTreeModel::sizeColumn).data();
        return FileTreeSizeDelegate::text(size.isValid() ? std::optional<qint64>(size.toLongLong()) : std::nullopt,
                                          QLocale(QLocale::English, QLocale::UnitedStates));
    }
    qsizetype requestsOf(RequestNum number)
    {
        const auto seen = requestsSeen();
        return std::count(seen.cbegin(), seen.cend(), static_cast<qint32>(number));
    }
    void click(const QString &name) { outline().checkboxToggled(row(name, FileTreeModel::checkboxColumn)); }

    // Shows the folders of the main synchronisation, its excluded set as the engine keeps it.
    void showFolders()
    {
        const QStringList excluded = run(BlacklistJobs(container()).getBlacklistedNodeList(kFolderTreeSynchro));
        const QSet<QString> initial(excluded.cbegin(), excluded.cend());
        view = std::make_unique<FoldersToSynchroView>(
            Binding<QSet<QString>>([this] { return written.value_or(QSet<QString>{}); },
                                   [this](const QSet<QString> &value) { written = value; }),
            initial,
            EngineFileTreeChildrenFetcher::create(kFolderTreeUser, kFolderTreeDrive, kFolderTreeRoot, *container()),
            texts.texts, nullptr);
        QObject::connect(view.get(), &FoldersToSynchroView::folderToggled,
                         [this](bool selected) { toggles.push_back(selected); });
        tester = std::make_unique<QAbstractItemModelTester>(&model(),
                                                            QAbstractItemModelTester::FailureReportingMode::Warning);
        view->resize(520, 600);
        view->show();
    }

    LumoraTest::EnglishTexts texts;
    std::unique_ptr<FoldersToSynchroView> view;
    std::unique_ptr<QAbstractItemModelTester> tester;
    std::optional<QSet<QString>> written;
    // Each click's resulting state, as the host would record it.
    std::vector<bool> toggles;
};

TEST_F(StandinFolderTreeTest, LoadsLazilyShowsMixedStatesAndReportsTheWholeExcludedSet)
{
    ASSERT_TRUE(connect());
    showFolders();

    // The first level, then the sizes and the excluded set's paths, arrive from the engine.
    ASSERT_TRUE(waitUntil([&] { return model().rowCount() == 4; }));
    EXPECT_EQ(rowNames(), (QStringList{"Documents", "Projects", "Photos", "Restricted"}));
    ASSERT_TRUE(
        waitUntil([&] { return !outline().headerView()->isCheckboxLoading() && outline().runningSizeBatches() == 0; }));
    EXPECT_EQ(outline().resolvedExcludedNodePathsFor(), (QSet<QString>{"30", "23"}));
    EXPECT_EQ(outline().resolvedExcludedNodePaths(),
              (QHash<QString, QString>{{"30", "/Photos"}, {"23", "/Projects/Website/Assets"}}));
    EXPECT_EQ(sizeText("Documents"), "52.4 MB");
    EXPECT_EQ(sizeText("Projects"), "734 MB");
    EXPECT_EQ(sizeText("Photos"), "2.15 GB");
    EXPECT_EQ(checkbox("Documents"), Qt::Checked);
    EXPECT_EQ(checkbox("Photos"), Qt::Unchecked);
    EXPECT_EQ(checkbox("Projects"), Qt::PartiallyChecked) << "an excluded folder two levels down, before loading";
    EXPECT_FALSE(pending("Projects"));
    EXPECT_EQ(outline().headerView()->checkState(), Qt::PartiallyChecked);

    // A folder the user may not open is never fetched.
    const qsizetype subfoldersAtFirst = requestsOf(RequestNum::NODE_SUBFOLDERS);
    outline().outlineView()->expand(row("Restricted"));
    EXPECT_FALSE(outline().outlineView()->isExpanded(row("Restricted")));
    EXPECT_TRUE(outline().loadingFolderIds().isEmpty());

    // Opening Projects twice while it loads fetches its subfolders once; Website, which holds
    // the excluded Assets, stays mixed.
    outline().outlineView()->expand(row("Projects"));
    outline().outlineView()->collapse(row("Projects"));
    outline().outlineView()->expand(row("Projects"));
    ASSERT_TRUE(
        waitUntil([&] { return rowNames(row("Projects")).size() == 2 && outline().loadingFolderIds().isEmpty(); }));
    EXPECT_EQ(rowNames(row("Projects")), (QStringList{"Brand refresh", "Website"}));
    EXPECT_EQ(requestsOf(RequestNum::NODE_SUBFOLDERS), subfoldersAtFirst + 1);
    EXPECT_EQ(checkbox("Brand refresh"), Qt::Checked);
    EXPECT_EQ(checkbox("Website"), Qt::PartiallyChecked);
    ASSERT_TRUE(waitUntil([&] { return outline().runningSizeBatches() == 0; }));
    EXPECT_EQ(sizeText("Website"), "419.4 MB");
    EXPECT_FALSE(written) << "nothing is written before the first click";

    // The folder the user may not open never toggles.
    click("Restricted");
    EXPECT_FALSE(written);
    EXPECT_TRUE(toggles.empty());

    // Selecting the mixed Website takes Assets out of the set; Projects is whole again.
    click("Website");
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, QSet<QString>{"30"});
    EXPECT_EQ(checkbox("Website"), Qt::Checked);
    EXPECT_EQ(checkbox("Projects"), Qt::Checked);
    EXPECT_EQ(outline().headerView()->checkState(), Qt::PartiallyChecked);

    // Leaving Brand refresh out adds it; Projects is mixed again.
    click("Brand refresh");
    EXPECT_EQ(*written, (QSet<QString>{"30", "21"}));
    EXPECT_EQ(checkbox("Projects"), Qt::PartiallyChecked);

    EXPECT_EQ(toggles, (std::vector<bool>{true, false}));

    // The set the host writes back is what the engine keeps from then on.
    const QStringList chosen(written->cbegin(), written->cend());
    run(BlacklistJobs(container()).setBlacklistedNodeList(kFolderTreeSynchro, chosen));
    const QStringList kept = run(BlacklistJobs(container()).getBlacklistedNodeList(kFolderTreeSynchro));
    EXPECT_EQ(QSet<QString>(kept.cbegin(), kept.cend()), (QSet<QString>{"30", "21"}));
}

} // namespace
} // namespace EndToEnd
