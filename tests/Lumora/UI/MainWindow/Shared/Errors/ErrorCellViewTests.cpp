/*
 * Builds error cells as real widgets and checks what a user or assistive tool would get from them:
 * texts, icons, tooltips, child object names and the effect of presses. Cells come from the
 * world's factory, which picks the widget class from the error's kind, or straight from a
 * constructor where a test needs its own texts, width or action. The ErrorCellWorld is declared
 * ahead of the cells so that it outlives them, and it records the events and manager calls they
 * cause. Results that arrive through the event loop are asserted only after the loop has been
 * drained.
 */
#include "../../Errors/ErrorCellWorld.h"
#include "Lumora/UI/MainWindow/Errors/CopyablePathErrorCellView.h"
#include "Lumora/UI/MainWindow/Errors/ErrorCellRows.h"
#include "Lumora/UI/MainWindow/Errors/ManyConflictsCellView.h"
#include "Lumora/UI/MainWindow/Errors/MetadataItemView.h"
#include "Lumora/UI/MainWindow/Errors/SynchroRootErrorCellView.h"
#include "Lumora/UI/MainWindow/Errors/UnknownErrorCellView.h"
#include "Lumora/UI/MainWindow/Shared/Errors/ErrorCellView.h"
#include "Lumora/UI/MainWindow/Shared/Errors/PathInfoChipView.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"
#include "LumoraCoreUI/Widgets/Images/FileTypeView.h"
#include "LumoraCoreUI/Widgets/Labels/CopyablePathView.h"
#include "LumoraCoreUI/Widgets/Labels/ElidedLabel.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "Platform/Async/OneShot.h"
#include "support/TestSupport.h"
#include "support/UsersTreeValues.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <memory>

using namespace Lumora;
using Kind = SynchroErrorKind;
using Item = UnknownErrorCellView::MetadataItem;

namespace {

// Reduces a chip's icon to its name, so a test can compare it with the icon that
// FileTypeRepresentation gives for a folder or an extension.
QString iconName(const PathInfoChipView &chip)
{
    return chip.icon()->fileTypeRepresentation().icon().name();
}

TEST(UnknownErrorCellView, KeepsOnlyMeaningfulValuesUnchanged)
{
    struct Case {
        std::optional<QString> value;
        bool kept;
    };
    // An absent value, an empty one and one made only of whitespace all count as nothing to show.
    // The placeholder is matched exactly and with its case: "Unknown" is dropped while "unknown"
    // stays.
    const Case cases[] = {
        {std::nullopt, false},
        {QString(), false},
        {QStringLiteral(" \t\n "), false},
        {QStringLiteral("Unknown"), false},
        {QStringLiteral("unknown"), true},
        {QStringLiteral("  a b  "), true},
        {QStringLiteral("-12"), true},
    };
    for (const Case &entry : cases) {
        SCOPED_TRACE(entry.value.value_or(QStringLiteral("<none>")).toStdString());
        const auto item = Item::make(QStringLiteral("Path"), entry.value);
        EXPECT_EQ(item.has_value(), entry.kept);
        if (item) {
            // Blank detection must not trim what is kept: "  a b  " comes out with both pairs of
            // outer spaces.
            EXPECT_EQ(item->value, *entry.value);
        }
    }
}

TEST(UnknownErrorCellView, ShowsFourRowsAtLeastAndTwelveAtMostInOrder)
{
    // Leaves all optional fields unset, so only the rows that are always present remain. An exit
    // code of Unknown adds no row, whereas a false auto-resolved flag and a negative ID are still
    // listed.
    SynchroErrorMetadata bare;
    bare.dbId = -12;
    bare.synchroDbId = 3;
    bare.exitCode = LMC::ExitCode::Unknown;
    // The time is given one hour ahead of UTC to prove the conversion: 03:04:05 at +3600 seconds
    // must be printed as 02:04:05 +0000.
    bare.date = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), QTimeZone(3600));
    EXPECT_EQ(UnknownErrorCellView::metadataItems(bare),
              QList<Item>({{QStringLiteral("ID"), QStringLiteral("-12")},
                           {QStringLiteral("Date"), QStringLiteral("2026-01-02 02:04:05 +0000")},
                           {QStringLiteral("Synchro DB ID"), QStringLiteral("3")},
                           {QStringLiteral("Auto-resolved"), QStringLiteral("false")}}));

    // Starts from the sample error and fills in the fields needed to reach all twelve rows. Only
    // the labels are compared, which pins the order and the presence of each row without tying the
    // test to the sample's values.
    SynchroErrorMetadata full = LumoraTest::sampleError(Kind::unknown).metadata;
    full.level = LMC::ErrorLevel::Node;
    full.exitCode = LMC::ExitCode::DataError;
    full.exitCause = LMC::ExitCause{2};
    full.isAutoResolved = true;
    QStringList labels;
    for (const Item &item : UnknownErrorCellView::metadataItems(full))
        labels << item.label;
    EXPECT_EQ(labels,
              QStringList({"ID", "Date", "Path", "Destination Path", "Synchro DB ID", "Node Type", "Local Node ID",
                           "Remote Node ID", "Auto-resolved", "Level", "Exit Code", "Exit Cause"}));
}

TEST(UnknownErrorCellView, ListsItsRowsByNameUnderTheHeading)
{
    LumoraTest::ErrorCellWorld world;
    SynchroError error = LumoraTest::sampleError(Kind::unknown, 31);
    // A path of blanks must be treated like a missing one, so no Path row may appear below.
    error.metadata.path = QStringLiteral("   ");
    std::unique_ptr<QWidget> cell(world.factory.make(error, false, world.manager, nullptr));
    // The error's ID is part of the object name, which is how a cell can be found among its
    // siblings.
    ASSERT_EQ(cell->objectName(), QStringLiteral("UnknownErrorCellView_31"));
    EXPECT_TRUE(cell->findChild<QLabel *>(QStringLiteral("defaultErrorDetailsLabel")));
    auto *id = cell->findChild<MetadataItemView *>(QStringLiteral("MetadataItemView_ID"));
    ASSERT_TRUE(id);
    EXPECT_EQ(id->labelView()->text(), QStringLiteral("ID:"));
    EXPECT_EQ(id->valueView()->text(), QStringLiteral("31"));
    // The object name is the row's label without its spaces, "Node Type" becoming NodeType, while
    // the visible label gains a colon, as in "ID:".
    auto *type = cell->findChild<MetadataItemView *>(QStringLiteral("MetadataItemView_NodeType"));
    ASSERT_TRUE(type);
    EXPECT_EQ(type->valueView()->text(), QStringLiteral("file"));
    EXPECT_FALSE(cell->findChild<MetadataItemView *>(QStringLiteral("MetadataItemView_Path")));
    // Nine rows are left of the possible twelve: Path is gone because it is blank, and two more
    // have no meaningful value in this error.
    EXPECT_EQ(cell->findChildren<MetadataItemView *>().size(), 9);
}

TEST(ErrorCellView, ShowsTitleChipDescriptionAndButtonByName)
{
    LumoraTest::ErrorCellWorld world;
    // The null parent leaves ownership with the unique_ptr, which deletes the cell and its
    // children when the test ends.
    std::unique_ptr<QWidget> outer(
        world.factory.make(LumoraTest::sampleError(Kind::nameLength, 12), false, world.manager, nullptr));
    ASSERT_EQ(outer->objectName(), QStringLiteral("ErrorCellView_12"));
    EXPECT_EQ(outer->findChild<QLabel *>(QStringLiteral("title"))->text(), QStringLiteral("File name too long"));
    EXPECT_TRUE(outer->findChild<QLabel *>(QStringLiteral("description")));
    auto *chip = outer->findChild<PathInfoChipView *>(QStringLiteral("PathInfoChipView"));
    ASSERT_TRUE(chip);
    // With enough room the chip announces only the file name, not the folders before it.
    EXPECT_EQ(chip->accessibleName(), QStringLiteral("report.txt"));
    EXPECT_EQ(iconName(*chip), FileTypeRepresentation::fromFilenameExtension(QStringLiteral("txt")).icon().name());
    auto *action = outer->findChild<LoadingButton *>(QStringLiteral("action"));
    ASSERT_TRUE(action);
    EXPECT_EQ(action->accessibleName(), QStringLiteral("Rename file"));
}

TEST(ErrorCellView, ChipIconFollowsTheNodeType)
{
    // The node type wins over the name: a directory called photos.zip gets the folder icon, not
    // the archive one.
    const PathInfoChipView folder(ErrorCellView::PathInfo{QStringLiteral("A/photos.zip"), NodeType::directory},
                                  nullptr);
    EXPECT_EQ(iconName(folder), FileTypeRepresentation::folder().icon().name());
    EXPECT_EQ(folder.nameLabel()->text(), QStringLiteral("photos.zip"));
    // A file without a suffix falls back to the icon for an empty extension.
    const PathInfoChipView bare(ErrorCellView::PathInfo{QStringLiteral("A/Makefile"), NodeType::file}, nullptr);
    EXPECT_EQ(iconName(bare), FileTypeRepresentation::fromFilenameExtension(QString()).icon().name());
}

// The chip shows the item's name whole wherever the row has room for it; only a name wider than
// the row is cut, and then the whole path is its tooltip and its accessible name.
TEST(ErrorCellView, TheChipTakesTheRoomItHasBeforeCuttingItsName)
{
    struct Case {
        const char *path;
        NodeType type;
        int cellWidth;
        bool cut;
    };
    // The widths put both long names on a known side of the limit: one fits in a 700 pixel cell,
    // the other cannot fit in 260. The directory named archive.zip checks that a dot in a folder
    // name doesn't shorten the text.
    const Case cases[] = {
        {"Pictures/Holidays", NodeType::directory, 400, false},
        {"Pictures/archive.zip", NodeType::directory, 400, false},
        {"Budget/Makefile", NodeType::file, 400, false},
        {"Budget/A rather long report name that still fits on a wide row.pdf", NodeType::file, 700, false},
        {"Budget/A very long file name that cannot fit on the chip at all, however wide.pdf", NodeType::file, 260,
         true},
    };
    LumoraTest::ErrorCellWorld world;
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.path);
        const QString path = QString::fromUtf8(testCase.path);
        ErrorCellView cell(QStringLiteral("File name too long"), QStringLiteral("Rename it."),
                           ErrorCellView::PathInfo{path, testCase.type}, std::nullopt, world.services.clock, nullptr);
        cell.resize(testCase.cellWidth, cell.sizeHint().height());
        // The layout gives the chip its final geometry only once the cell is shown and its events
        // are processed; measuring earlier would read provisional widths.
        cell.show();
        TestSupport::drainEvents();
        auto *chip = cell.findChild<PathInfoChipView *>(QStringLiteral("PathInfoChipView"));
        ASSERT_TRUE(chip);
        auto *name = qobject_cast<ElidedLabel *>(chip->nameLabel());
        ASSERT_TRUE(name);
        EXPECT_EQ(name->isElided(), testCase.cut) << name->text().toStdString();
        // Ties the cut to the real lack of space: an uncut label is at least as wide as its size
        // hint, and a cut one is narrower. A name elided despite free room would fail here.
        EXPECT_EQ(name->width() >= name->sizeHint().width(), !testCase.cut);
        // QRect::right() is left + width - 1, so in a cell 260 pixels wide the last column the
        // chip may reach is 259.
        EXPECT_LE(chip->geometry().right(), cell.width() - 1);
        // The tooltip is the path wherever the pointer rests on the chip.
        EXPECT_EQ(chip->toolTip(), path);
        EXPECT_EQ(name->toolTip(), path);
        EXPECT_EQ(chip->accessibleName(), testCase.cut ? path : QFileInfo(path).fileName());
    }
}

TEST(ErrorCellView, PressesWhileTheActionRunsAreIgnored)
{
    LumoraTest::ErrorCellWorld world;
    int runs = 0;
    // Holds the action suspended until the test resolves it. It and the counter are captured by
    // reference, so both are declared before the cell and outlive it.
    Platform::OneShot<> release;
    ErrorCellView cell(QStringLiteral("title"), QStringLiteral("description"), std::nullopt,
                       ErrorCellView::Action{QStringLiteral("Go"),
                                             [&runs, &release]() -> QCoro::Task<> {
                                                 ++runs;
                                                 co_await release;
                                             }},
                       world.services.clock, nullptr);
    cell.actionButton()->click();
    TestSupport::drainEvents();
    EXPECT_TRUE(cell.isLoading());
    // Both ways of pressing the button are tried while the first run is still suspended, and the
    // counter must stay at 1.
    cell.actionButton()->click();
    cell.actionButton()->tap();
    TestSupport::drainEvents();
    EXPECT_EQ(runs, 1);
    release.resolve();
    TestSupport::drainEvents();
    EXPECT_FALSE(cell.isLoading());
    // The first run must be over before this assignment, since it awaited the same object. The new
    // one is resolved in advance, so the second run finishes without another step from the test.
    release = Platform::OneShot<>();
    release.resolve();
    cell.actionButton()->click();
    TestSupport::drainEvents();
    EXPECT_EQ(runs, 2);
}

TEST(ErrorCellView, CopyablePathShowsTheDestinationEvenWithoutChip)
{
    LumoraTest::ErrorCellWorld world;
    SynchroError error = LumoraTest::sampleError(Kind::moveCancel, 4);
    // Without a node type there is no chip, yet the copyable path must still show where the item
    // was going.
    error.metadata.nodeType.reset();
    std::unique_ptr<QWidget> outer(world.factory.make(error, false, world.manager, nullptr));
    auto *cell = qobject_cast<CopyablePathErrorCellView *>(outer.get());
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->copyablePath()->path(), QStringLiteral("Moved/report.txt"));
    EXPECT_FALSE(cell->cell()->chip());
    EXPECT_FALSE(cell->cell()->actionButton());
}

TEST(ErrorCellView, SynchroRootChipComesFromTheMirrorOnceShownThenFollowsIt)
{
    LumoraTest::ErrorCellWorld world;
    // Builds one user, account, drive and synchro, in which only the local path varies. The IDs
    // must agree between levels: the synchro names drive 40, and that drive names account 2 and
    // user 1.
    const auto tree = [](const QString &localPath) {
        Synchro synchro = LumoraTest::makeSynchro(5, 40);
        synchro.localPath = localPath;
        return LumoraTest::FakeSynchroCache::Users{
            {1, LumoraTest::withAccounts(
                    LumoraTest::makeUser(1),
                    {LumoraTest::withDrives(LumoraTest::makeAccount(2, 1),
                                            {LumoraTest::withSynchros(LumoraTest::makeDrive(40, 2, 1), {synchro})})})}};
    };
    world.services.cache->store(tree(QStringLiteral("/home/me/Lumora")));
    std::unique_ptr<QWidget> outer(
        world.factory.make(LumoraTest::sampleError(Kind::systemSyncDirDiskMissing, 8), false, world.manager, nullptr));
    auto *cell = qobject_cast<SynchroRootErrorCellView *>(outer.get());
    ASSERT_TRUE(cell);
    // The cache already holds the synchro, but the cell doesn't use it until it is shown.
    EXPECT_FALSE(cell->cell()->chip());
    outer->show();
    // No events are drained between show() and this check, so the chip has to appear
    // synchronously, without a first frame that lacks it.
    ASSERT_TRUE(cell->cell()->chip());
    EXPECT_EQ(cell->cell()->chip()->pathInfo(),
              (ErrorCellView::PathInfo{QStringLiteral("/home/me/Lumora"), NodeType::directory}));
    // The path must come from what the cache already holds, without a read being requested.
    EXPECT_TRUE(world.services.cache->reads.isEmpty());

    world.services.cache->publish(tree(QStringLiteral("/home/me/Moved")));
    TestSupport::drainEvents();
    EXPECT_EQ(cell->cell()->chip()->accessibleName(), QStringLiteral("Moved"));
    // An empty user tree no longer contains the synchro, so the chip is removed instead of keeping
    // its last path.
    world.services.cache->publish({});
    TestSupport::drainEvents();
    EXPECT_FALSE(cell->cell()->chip());

    // A cell that is gone hears nothing more.
    outer.reset();
    // There is nothing to assert: a subscription that outlived the cell would call into a
    // destroyed widget here.
    world.services.cache->publish(tree(QStringLiteral("/home/me/Lumora")));
    TestSupport::drainEvents();
}

TEST(ManyConflictsCellView, TitleCountsTheConflictsAndHandsThemAllInOrder)
{
    LumoraTest::ErrorCellWorld world;
    QList<SynchroError> errors;
    // The IDs are deliberately unsorted, so a cell that reorders them would be caught by the call
    // recorded below.
    for (const qint64 id : {17, 11, 15, 12, 19, 13, 14})
        errors << LumoraTest::sampleError(Kind::conflict, id);
    ManyConflictsCellView cell(errors, world.manager, world.factory.services(), nullptr);
    EXPECT_EQ(cell.cell()->titleLabel()->text(), QStringLiteral("7 version conflicts detected"));
    EXPECT_FALSE(cell.cell()->chip());
    cell.cell()->actionButton()->click();
    TestSupport::drainEvents();
    EXPECT_EQ(world.events(), QStringList{QStringLiteral("errors/click/manageMultipleConflicts")});
    // Comparing the whole list also proves that one press makes exactly one call, carrying all
    // seven IDs.
    EXPECT_EQ(world.manager.calls, QStringList{QStringLiteral("handleConflicts(17,11,15,12,19,13,14) after 1")});
}

TEST(ErrorCellRows, KeepsTheSameCellWhenTheListChangesAroundIt)
{
    LumoraTest::ErrorCellWorld world;
    QWidget list;
    auto *layout = new QVBoxLayout(&list);
    ErrorCellRows rows(layout, world.factory, world.manager);
    const auto row = [](Kind kind, qint64 id, bool isAdmin = false) {
        return ErrorCellRow{LumoraTest::sampleError(kind, id), isAdmin};
    };
    rows.setRows({row(Kind::fileLocked, 1), row(Kind::fileTooBig, 2)});
    // A QPointer becomes null when its widget is destroyed, so it can tell a reused cell from a
    // new one and later show when the old one is deleted.
    const QPointer<QWidget> kept = rows.cell(2);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->objectName(), QStringLiteral("ErrorCellView_2"));

    // Adds a row in front and moves another behind it; the cell for ID 2 must survive, since rows
    // are matched by identity and not by position.
    rows.setRows({row(Kind::nameLength, 3), row(Kind::fileTooBig, 2), row(Kind::fileLocked, 1)});
    EXPECT_EQ(rows.cell(2), kept);
    rows.setRows({row(Kind::fileTooBig, 2)});
    EXPECT_EQ(rows.cell(2), kept);
    // The lookup forgets a removed row at once, even while its widget is still waiting to be
    // deleted.
    EXPECT_FALSE(rows.cell(1));
    // Deferred deletions run only when an event loop gets to them, so they are flushed by hand;
    // otherwise the removed cells could still be counted as children.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(list.findChildren<ErrorCellView *>().size(), 1);

    // A change of what the cell shows rebuilds that cell alone.
    rows.setRows({row(Kind::fileTooBig, 2, true)});
    ASSERT_TRUE(rows.cell(2));
    EXPECT_NE(rows.cell(2), kept);
    EXPECT_EQ(qobject_cast<ErrorCellView *>(rows.cell(2))->descriptionLabel()->text(),
              LumoraLocalizable(*world.lookup).errFileTooBigAdminDescription());
    // The replaced cell is hidden at once and deleted once the event loop runs.
    ASSERT_TRUE(kept);
    // isHidden() is used because the list itself is never shown: isVisible() would be false for
    // every cell and prove nothing.
    EXPECT_TRUE(kept->isHidden());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(kept);
    EXPECT_EQ(list.findChildren<ErrorCellView *>().size(), 1);
}

} // namespace
