#include "ApplicationEndToEnd.h"
#include "Lumora/Observers/UISynchroNodesObserver.h"
#include "Lumora/Routers/MainViewTab.h"
#include "Lumora/Routers/ViewRouter.h"
#include "Lumora/UI/MainWindow/Activities/Table/ActivitiesTable.h"
#include "Lumora/UI/MainWindow/Activities/Table/ActivitiesTableModel.h"
#include "Lumora/UI/MainWindow/MainWindowScreens.h"
#include "Lumora/UI/MainWindow/Sidebar/MainSidebarModel.h"
#include "LumoraCoreUI/Utils/SidebarNotification/SidebarNotificationPresenting.h"
#include "support/RecordingClipboard.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>

namespace {

using namespace Lumora;

// The main window's activity tab in front of the stand-in, its synchronisations under a root of
// the test's own; the clipboard records.
class ActivitiesEndToEnd : public AppEndToEnd::ApplicationEndToEnd {
protected:
    ActivitiesEndToEnd()
    {
        core->container.store(QuorvantixDI::Factory::of<Platform::ClipboardWriting>(
            [c = clipboard](const auto &, auto &) { return std::shared_ptr<Platform::ClipboardWriting>(c); }));
    }
    ~ActivitiesEndToEnd() override
    {
        window.reset();
        TestSupport::drainEvents();
    }

    ActivitiesTable *openActivities()
    {
        window = std::make_unique<QMainWindow>();
        window->setCentralWidget(MainWindowScreens::makeMainContent(*container()).release());
        window->resize(1000, 700);
        window->show();
        container()->resolve<ViewRouter<MainViewTab>>()->setCurrentTab(MainViewTab::activities);
        TestSupport::drainEvents();
        ActivitiesTable *table = nullptr;
        waitUntil([&] { return (table = window->findChild<ActivitiesTable *>(QStringLiteral("ActivitiesTable"))); });
        return table;
    }

    // The row of the first item whose path (relative to the synchronised folder) ends so, once the throttled activity
    // has shown it.
    int rowOf(ActivitiesTable &table, const QString &pathEnd)
    {
        int found = -1;
        waitUntil([&] {
            // Asked once more after it held: moving the clock again could change the rows.
            if (found >= 0)
                return true;
            core->clock->advance(UISynchroNodesObserver::kThrottleInterval);
            const auto *model = table.activities();
            for (int row = 0; row < model->rowCount() && found < 0; ++row)
                if (model->contextAt(row).node.path.path().endsWith(pathEnd))
                    found = row;
            return found >= 0;
        });
        return found;
    }

    // The shown rows' paths, for a failure's message.
    QString describe(ActivitiesTable &table)
    {
        QStringList paths;
        for (int row = 0; row < table.activities()->rowCount(); ++row)
            paths << table.activities()->contextAt(row).node.path.path();
        return QStringLiteral("%1 rows: ").arg(paths.size()) + paths.join(u", ");
    }

    std::unique_ptr<QMainWindow> window;
    std::shared_ptr<RecordingClipboard> clipboard = std::make_shared<RecordingClipboard>();
};

TEST_F(ActivitiesEndToEnd, TheTickRowsOpenARealFolderAndCopyAShareLink)
{
    const QString root = temporary.filePath(QStringLiteral("synchronised"));
    // The link comes late enough for the copying notice to be seen before it.
    startStandin(R"({"requests": {"20": {"delayMs": 400}}})",
                 {QStringLiteral("--world"), QStringLiteral(LUMORA_TEST_WORLDS "/SyncRoot.json"),
                  QStringLiteral("--sync-root"), root, QStringLiteral("--activity-interval"), QStringLiteral("20")});
    ASSERT_TRUE(connect());
    ActivitiesTable *table = openActivities();
    ASSERT_NE(table, nullptr);

    // A folder row's menu opens that folder, which exists under the root.
    const int folderRow = rowOf(*table, QStringLiteral("Demo/Folder 8"));
    ASSERT_GE(folderRow, 0) << describe(*table).toStdString();
    QMenu *menu = table->makeOptionsMenu(folderRow);
    ASSERT_NE(menu, nullptr);
    menu->findChild<QAction *>(QStringLiteral("buttonOpenInFinder"))->trigger();
    delete menu;
    ASSERT_FALSE(opener->opened.isEmpty());
    const QString opened = opener->opened.constLast().toLocalFile();
    EXPECT_TRUE(opened.startsWith(root)) << opened.toStdString();
    EXPECT_TRUE(opened.endsWith(QStringLiteral("/Demo/Folder 8"))) << opened.toStdString();
    EXPECT_TRUE(QFileInfo(opened).isDir());

    // A synchronised file's link: "Copying Link…", then "Link copied to clipboard" with the link
    // on the clipboard.
    QStringList shown;
    const Platform::Cancellable notifications =
        container()->resolve<SidebarNotificationPresenting>()->statePublisher().sink([&](const auto &state) {
            if (state && state->text)
                shown << state->text->text;
        });
    const int fileRow = rowOf(*table, QStringLiteral("Demo/file-1.txt"));
    ASSERT_GE(fileRow, 0);
    menu = table->makeOptionsMenu(fileRow);
    ASSERT_NE(menu, nullptr);
    menu->findChild<QAction *>(QStringLiteral("buttonCopyShareLink"))->trigger();
    delete menu;
    // The sidebar's notice shows both in turn, through its throttle on the virtual clock.
    auto *notice = window->findChild<QLabel *>(QStringLiteral("textField"));
    ASSERT_NE(notice, nullptr);
    QStringList noticed;
    ASSERT_TRUE(waitUntil([&] {
        if (notice->isVisibleTo(window.get()) && noticed.value(noticed.size() - 1) != notice->text())
            noticed << notice->text();
        if (shown.size() >= 2 && noticed.contains(shown.constLast()))
            return true;
        core->clock->advance(MainSidebarModel::notificationInterval);
        return false;
    }));
    EXPECT_EQ(shown.mid(shown.size() - 2),
              (QStringList{QStringLiteral("Copying Link…"), QStringLiteral("Link copied to clipboard")}));
    // On a busy machine the sidebar's throttle may fold the first notice into the second.
    EXPECT_TRUE(noticed == shown.mid(shown.size() - 2) || noticed == QStringList{shown.constLast()})
        << noticed.join(u" | ").toStdString();
    ASSERT_EQ(clipboard->copied.size(), 1);
    EXPECT_TRUE(clipboard->copied.first().contains(QStringLiteral("/share/")))
        << clipboard->copied.first().toStdString();
}

} // namespace
