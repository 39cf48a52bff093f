/*
 * Checks which cell the factory builds for each error kind and what its button does. A table gives
 * the expected shape, texts, event and repair call, and one test walks it for both admin flags,
 * clicking each button and comparing what the world and its manager recorded. Further tests take
 * the unknown kind, a manager destroyed before its cells, and errors lacking a node type or path.
 * Clicks take effect through the event loop, so events are drained before the records are read.
 */
#include "ErrorCellWorld.h"
#include "Lumora/UI/MainWindow/Errors/ManyConflictsCellView.h"
#include "Lumora/UI/MainWindow/Shared/Errors/ErrorCellView.h"
#include "Lumora/UI/MainWindow/Shared/Errors/PathInfoChipView.h"
#include "LumoraCore/Extensions/StringExtensions.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <memory>

using namespace Lumora;
using Key = LocalizableKey;
using Kind = SynchroErrorKind;

namespace {

// A row written as {Key::conflictErrorTitle} leaves labels at 0 and expects the text unformatted,
// while {Key::errCaseDescription, 2} expects two placeholders filled.
struct Text {
    Key key;
    int labels = 0; // how many times the node label ("file") fills it
};

// One expected cell. A kind whose cell depends on the admin flag takes two rows, one for true and
// one for false, as quotaExceeded does: only the admin row has a button.
struct KindCase {
    Kind kind;
    // Presence and value are separate questions here: an empty optional runs the row for both
    // flags, whereas a stored false limits it to non-admins.
    std::optional<bool> onlyIsAdmin; // none: the same for both flags
    const char *shape;               // the outer cell's type; "" for the plain cell
    Text title;
    Text description;
    std::optional<Text> button;
    // A row may have a button and still no event, as caseError does. The click must then record
    // nothing yet still reach the manager.
    const char *event; // none: nullptr
    // The manager call as it is recorded, without the " after N" suffix that the test appends. It
    // must be set wherever button is set, and is not read in rows without a button.
    const char *effect;
};

// In the second position {} means both flags, and in the button position it means the cell must
// have no button. Every kind except unknown needs a row here, because the test compares the number
// of distinct kinds with the full list of cases. A row with a non-empty shape expects the error
// cell nested inside an outer widget of that type, as for moveCancel and the two sync folder
// system errors.
const KindCase kKindCases[] = {
    {Kind::conflict,
     {},
     "",
     {Key::conflictErrorTitle},
     {Key::conflictErrorDescription},
     Text{Key::conflictErrorAction},
     "manageSingleConflict",
     "handleConflicts(7)"},
    {Kind::caseError,
     {},
     "",
     {Key::errCaseTitle},
     {Key::errCaseDescription, 2},
     Text{Key::buttonRenameItem, 1},
     nullptr,
     "openItemRemotely(7)"},
    {Kind::createCancel,
     {},
     "",
     {Key::errForbiddenActionTitle},
     {Key::errCreateCancelDescription, 1},
     {},
     nullptr,
     nullptr},
    {Kind::deleteCancel,
     {},
     "",
     {Key::errForbiddenActionTitle},
     {Key::errDeleteCancelDescription, 1},
     {},
     nullptr,
     nullptr},
    {Kind::editCancel, {}, "", {Key::errForbiddenActionTitle}, {Key::errEditCancelDescription}, {}, nullptr, nullptr},
    {Kind::moveCancel,
     {},
     "CopyablePathErrorCellView",
     {Key::errForbiddenActionTitle},
     {Key::errMoveCancelDescription, 1},
     {},
     nullptr,
     nullptr},
    {Kind::fileLocked, {}, "", {Key::errFileLockedTitle}, {Key::errFileLockedDescription}, {}, nullptr, nullptr},
    {Kind::fileRescued,
     {},
     "",
     {Key::errFileRescuedTitle},
     {Key::errFileRescuedDescription},
     Text{Key::buttonOpenFolder},
     "manageRescuedFile",
     "openRescueFolder(7)"},
    {Kind::fileTooBig, true, "", {Key::errFileTooBigTitle}, {Key::errFileTooBigAdminDescription}, {}, nullptr, nullptr},
    {Kind::fileTooBig, false, "", {Key::errFileTooBigTitle}, {Key::errFileTooBigDescription}, {}, nullptr, nullptr},
    {Kind::forbiddenCharEndWithSpace,
     {},
     "",
     {Key::errEndWithSpaceTitle, 1},
     {Key::errEndWithSpaceDescription, 2},
     Text{Key::buttonRenameItem, 1},
     "manageEndsWithSpace",
     "renameItem(7)"},
    {Kind::forbiddenChar,
     {},
     "",
     {Key::errForbiddenCharTitle},
     {Key::errForbiddenCharDescription, 2},
     Text{Key::buttonRenameItem, 1},
     "manageUnsupportedChar",
     "renameItem(7)"},
    {Kind::forbiddenCharOnlySpaces,
     {},
     "",
     {Key::errForbiddenCharOnlySpacesTitle},
     {Key::errForbiddenCharOnlySpacesDescription, 1},
     Text{Key::buttonRenameItem, 1},
     "manageSpaceOnly",
     "renameItem(7)"},
    {Kind::nameLength,
     {},
     "",
     {Key::errNameLengthTitle, 1},
     {Key::errNameLengthDescription, 1},
     Text{Key::buttonRenameItem, 1},
     "manageFileNameTooLong",
     "renameItem(7)"},
    {Kind::pathLength,
     {},
     "",
     {Key::errPathLengthTitle, 1},
     {Key::errPathLengthDescription, 1},
     Text{Key::buttonOpenParentFolder},
     "managePathTooLong",
     "openParentFolder(7)"},
    {Kind::notEnoughDiskSpace,
     {},
     "",
     {Key::errNotEnoughDiskSpaceTitle},
     {Key::errNotEnoughDiskSpaceDescription},
     Text{Key::buttonManageDiskSpace},
     "manageNotEnoughDiskSpace",
     "openPreferencesSystemStorage(7)"},
    {Kind::quotaExceeded,
     true,
     "",
     {Key::errQuotaExceededTitle},
     {Key::errQuotaExceededDescription, 1},
     Text{Key::buttonManageStorage},
     "manageQuotaExceeded",
     "openShopURL(7)"},
    {Kind::quotaExceeded,
     false,
     "",
     {Key::errQuotaExceededTitle},
     {Key::errQuotaExceededDescription, 1},
     {},
     nullptr,
     nullptr},
    {Kind::reservedName,
     {},
     "",
     {Key::errReservedNameTitle, 1},
     {Key::errReservedNameDescription, 1},
     Text{Key::buttonRenameItem, 1},
     "manageFileNameReserved",
     "renameItem(7)"},
    {Kind::temporaryBlacklisted,
     {},
     "",
     {Key::errTmpBlacklistedTitle},
     {Key::errTmpBlacklistedDescription},
     {},
     nullptr,
     nullptr},
    {Kind::backErrorDriveAccess,
     {},
     "",
     {Key::driveAccessDeniedErrorTitle},
     {Key::driveAccessDeniedErrorDescription},
     Text{Key::buttonRetry},
     "manageDriveAccessDenied",
     "tryToRestartSynchro(7)"},
    {Kind::backErrorDriveAsleep,
     {},
     "",
     {Key::driveAsleepErrorTitle},
     {Key::backErrorDriveAsleepDescription},
     Text{Key::buttonWakeUp},
     "manageDriveAsleep",
     "openWebPageDrive(7)"},
    {Kind::backErrorDriveMaintenance,
     {},
     "",
     {Key::errDriveMaintenanceTitle},
     {Key::errDriveMaintenanceDescription},
     Text{Key::buttonRefresh},
     "manageDriveInMaintenance",
     "refreshErrors(7)"},
    {Kind::backErrorDriveNotRenew,
     true,
     "",
     {Key::driveLockedErrorTitle},
     {Key::driveLockedAdminErrorDescription},
     Text{Key::buttonUpdateSubscription},
     "manageDriveNotRenew",
     "openShopURL(7)"},
    {Kind::backErrorDriveNotRenew,
     false,
     "",
     {Key::driveLockedErrorTitle},
     {Key::driveLockedErrorDescription},
     Text{Key::buttonRefresh},
     nullptr,
     "tryToRestartSynchro(7)"},
    {Kind::invalidSyncDirAccess,
     {},
     "",
     {Key::errInvalidSyncSyncDirAccessTitle},
     {Key::errInvalidSyncSyncDirAccessDescription},
     Text{Key::buttonErrorResolutionTip},
     "manageSyncDirAccessError",
     "showResolutionTipsSheet(7)"},
    {Kind::invalidSyncDirNesting,
     {},
     "",
     {Key::errInvalidSyncSyncDirNestingTitle},
     {Key::errInvalidSyncSyncDirNestingDescription},
     {},
     nullptr,
     nullptr},
    {Kind::invalidToken,
     {},
     "",
     {Key::driveLoggingErrorTitle},
     {Key::driveLoggingErrorDescription},
     Text{Key::buttonConnectAccount},
     nullptr,
     "navigateToLoginPage()"},
    {Kind::networkOther,
     {},
     "",
     {Key::errNetworkErrorOtherTitle},
     {Key::errNetworkErrorOtherDescription},
     {},
     nullptr,
     nullptr},
    {Kind::systemNotEnoughDiskSpace,
     {},
     "",
     {Key::errSystemNotEnoughDiskSpaceTitle},
     {Key::errSystemNotEnoughDiskSpaceDescription},
     Text{Key::buttonManageDiskSpace},
     nullptr,
     "openPreferencesSystemStorage(7)"},
    {Kind::systemSyncDirAccess,
     {},
     "SynchroRootErrorCellView",
     {Key::errSystemErrorSyncDirAccessTitle},
     {Key::errSystemErrorSyncDirAccessErrorDescription},
     Text{Key::buttonErrorResolutionTip},
     "manageSyncDirAccessError",
     "showResolutionTipsSheet(7)"},
    {Kind::systemSyncDirDiskMissing,
     {},
     "SynchroRootErrorCellView",
     {Key::errSystemSyncDirMissingTitle},
     {Key::errSystemSyncDirDiskMissingDescription},
     Text{Key::buttonErrorResolutionTip},
     "manageSyncDirDiskMissing",
     "showResolutionTipsSheet(7)"},
    {Kind::systemUnableToStartVFS,
     {},
     "",
     {Key::errSystemUnableToStartVfsTitle},
     {Key::errSystemUnableToStartVfsDescription},
     Text{Key::buttonActivateOfflineSync},
     "manageNimbraError",
     "showActivateOfflineSynchroSheet(7)"},
    {Kind::systemNimbraNotAllowed,
     {},
     "",
     {Key::errSystemNimbraNotAllowedTitle},
     {Key::errSystemNimbraNotAllowedDescription},
     // This desktop has no settings page to send the person to: no button that would do nothing.
     {},
     nullptr,
     nullptr},
    {Kind::excludedByTemplate,
     {},
     "",
     {Key::errExcludedByTemplateTitle},
     {Key::errExcludedByTemplateDescription, 1},
     Text{Key::buttonOpenSyncExclusionRules},
     "manageExcludedFile",
     "navigateToExclusionRules()"},
    {Kind::genericErrForbidden,
     {},
     "",
     {Key::errGenericForbiddenTitle},
     {Key::errGenericForbiddenDescription},
     {},
     nullptr,
     nullptr},
    {Kind::hardLink, {}, "", {Key::errHardlinkTitle}, {Key::errHardlinkDescription}, {}, nullptr, nullptr},
    {Kind::invalidLinkTarget,
     {},
     "",
     {Key::errInvalidLinkTargetTitle},
     {Key::errInvalidLinkTargetDescription},
     {},
     nullptr,
     nullptr},
    {Kind::localAccess,
     {},
     "",
     {Key::errLocalFileAccessTitle, 1},
     {Key::errLocalFileAccessDescription, 1},
     Text{Key::buttonManage},
     "manageFileAccessError",
     "showLocalAccessSheet(7)"},
    {Kind::dataSyncDirChanged,
     {},
     "",
     {Key::errSystemSyncDirMissingTitle},
     {Key::errSystemSyncDirChanged},
     Text{Key::buttonErrorResolutionTip},
     "manageSyncDirChanged",
     "showResolutionTipsSheet(7)"},
    {Kind::temporaryDirAccess,
     {},
     "",
     {Key::informationBlockTmpDirAccessErrorTitle},
     {Key::informationBlockTmpDirAccessErrorSubtitle},
     Text{Key::buttonClose},
     "manageTmpDirError",
     "closeApp()"},
};

// Gives the expected text for a table entry. With labels at 2 the arguments are "file", "file", so
// the word has to match the node label of the sample errors. Since all arguments are equal, their
// order has no influence on the result.
QString filled(const Text &text, const LocalizedTextLookup &lookup)
{
    return text.labels == 0 ? lookup.text(text.key)
                            : lookup.format(text.key, QStringList(text.labels, QStringLiteral("file")));
}

TEST(ErrorCellFactory, EveryKindHasItsShapeTextsButtonEventAndRepair)
{
    // A set, because a kind is inserted once per flag and sometimes from two rows, yet must count
    // once in the final comparison.
    QSet<Kind> covered;
    for (const KindCase &entry : kKindCases) {
        for (const bool isAdmin : {false, true}) {
            // The row for quotaExceeded with true is skipped when isAdmin is false, and its
            // sibling row handles that flag.
            if (entry.onlyIsAdmin && *entry.onlyIsAdmin != isAdmin)
                continue;
            SCOPED_TRACE(testing::Message() << description(entry.kind).toStdString() << (isAdmin ? " admin" : ""));
            covered.insert(entry.kind);
            // A fresh world for each row and flag keeps the recorded events and calls from adding
            // up, so the lists below can be compared whole.
            LumoraTest::ErrorCellWorld world;
            // The cell is made without a parent, so this pointer owns it. Being declared after
            // world, it is destroyed first, while the factory and manager still exist.
            std::unique_ptr<QWidget> outer(
                world.factory.make(LumoraTest::sampleError(entry.kind), isAdmin, world.manager, nullptr));
            const QString shape = QString::fromLatin1(entry.shape);
            // A plain cell is itself the ErrorCellView, so a cast is enough and yields null if the
            // factory wrapped it. A wrapped one is searched for by name inside the outer widget.
            auto *cell = shape.isEmpty() ? qobject_cast<ErrorCellView *>(outer.get())
                                         : outer->findChild<ErrorCellView *>(QStringLiteral("ErrorCellView_7"));
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->objectName(), QStringLiteral("ErrorCellView_7"));
            if (!shape.isEmpty()) {
                EXPECT_EQ(outer->objectName(), shape + QStringLiteral("_7"));
            }

            // The node label is lower case, so a title that begins with it needs its first letter
            // raised. Titles and descriptions are compared in that form, button texts exactly as
            // looked up.
            EXPECT_EQ(cell->titleLabel()->text(), capitalizedFirstLetter(filled(entry.title, *world.lookup)));
            EXPECT_EQ(cell->descriptionLabel()->text(),
                      capitalizedFirstLetter(filled(entry.description, *world.lookup)));
            // The synchronisation's folder is not known here: its cells have no chip.
            EXPECT_EQ(cell->chip() != nullptr, shape != QLatin1String("SynchroRootErrorCellView"));

            // Asserted rather than expected, because the lines below dereference the button
            // whenever the row has one.
            ASSERT_EQ(cell->actionButton() != nullptr, entry.button.has_value());
            if (!entry.button)
                continue;
            EXPECT_EQ(cell->actionButton()->labelView()->text(), filled(*entry.button, *world.lookup));
            cell->actionButton()->click();
            TestSupport::drainEvents();
            // The expected list holds one prefixed event or none, and its size is used again below
            // as the count in the manager's record.
            const QStringList events =
                entry.event ? QStringList{QStringLiteral("errors/click/") + QString::fromLatin1(entry.event)}
                            : QStringList();
            EXPECT_EQ(world.events(), events);
            // The suffix ties the repair to the number of events already recorded, which fixes
            // their order. For conflict the record must be "handleConflicts(7) after 1", so the
            // event comes first; for caseError it is "openItemRemotely(7) after 0". Comparing the
            // whole list also rules out a second call.
            EXPECT_EQ(world.manager.calls,
                      QStringList{QString::fromLatin1(entry.effect) + QStringLiteral(" after %1").arg(events.size())});
            // With the events drained, the repair has finished and the cell must have left its
            // loading state.
            EXPECT_FALSE(cell->isLoading());
        }
    }
    // The one kind left out is unknown, which has its own test below. A new kind added to the list
    // of cases without a row makes this fail.
    EXPECT_EQ(covered.size(), qsizetype(synchroErrorKindAllCases.size()) - 1);
}

TEST(ErrorCellFactory, UnknownKindGetsTheTechnicalDetailsCellForEitherFlag)
{
    // The expectations do not mention the flag, so both passes must give the same cell, event and
    // call.
    for (const bool isAdmin : {false, true}) {
        LumoraTest::ErrorCellWorld world;
        std::unique_ptr<QWidget> outer(
            world.factory.make(LumoraTest::sampleError(Kind::unknown), isAdmin, world.manager, nullptr));
        EXPECT_EQ(outer->objectName(), QStringLiteral("UnknownErrorCellView_7"));
        // The outer widget is the details cell, and the title and button belong to the ordinary
        // error cell nested in it.
        auto *cell = outer->findChild<ErrorCellView *>(QStringLiteral("ErrorCellView_7"));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->titleLabel()->text(), LumoraLocalizable(*world.lookup).defaultErrorTitle());
        EXPECT_FALSE(cell->chip());
        cell->actionButton()->click();
        TestSupport::drainEvents();
        EXPECT_EQ(world.events(), QStringList{QStringLiteral("errors/click/manageUnexpectedError")});
        // The count of 1 shows that the click was recorded before the support page was requested.
        EXPECT_EQ(world.manager.calls, QStringList{QStringLiteral("openSupportURL() after 1")});
    }
}

// The list's manager may go before its cells: a late click then records and asks nothing.
TEST(ErrorCellFactory, EveryButtonDoesNothingOnceTheManagerHasGone)
{
    LumoraTest::ErrorCellWorld world;
    // Kept apart from world.manager so that it can be destroyed while the cells, the factory and
    // the event record live on.
    auto manager = std::make_unique<LumoraTest::RecordingErrorManager>();
    std::vector<std::unique_ptr<QWidget>> cells;
    cells.emplace_back(world.factory.make(LumoraTest::sampleError(Kind::conflict), false, *manager, nullptr));
    cells.emplace_back(world.factory.make(LumoraTest::sampleError(Kind::unknown), false, *manager, nullptr));
    // Built directly because make() takes a single error, while this cell takes a list of them.
    cells.emplace_back(new ManyConflictsCellView({LumoraTest::sampleError(Kind::conflict)}, *manager,
                                                 world.factory.services(), nullptr));
    // Must come after the cells are built and before the clicks, since each cell was given a
    // reference to this manager.
    manager.reset();
    for (const std::unique_ptr<QWidget> &outer : cells) {
        // The three cells differ in nesting: the conflict cell is an ErrorCellView itself, while
        // the unknown one only contains one. The fallback searches by type alone, so it does not
        // depend on the name of the inner cell.
        auto *cell = qobject_cast<ErrorCellView *>(outer.get());
        if (!cell)
            cell = outer->findChild<ErrorCellView *>();
        ASSERT_TRUE(cell && cell->actionButton()) << outer->objectName().toStdString();
        cell->actionButton()->click();
    }
    // Work queued by the clicks has to run before the check, otherwise an event recorded late
    // would go unnoticed.
    TestSupport::drainEvents();
    // The manager's own call list went with it, so the event record is what remains to be
    // compared.
    EXPECT_TRUE(world.events().isEmpty()) << world.events().join(u' ').toStdString();
}

TEST(ErrorCellFactory, WithoutNodeTypeTheLabelIsEmptyAndThereIsNoChip)
{
    LumoraTest::ErrorCellWorld world;
    // This kind is chosen because its title contains the node label, which makes a missing label
    // visible in the text.
    SynchroError error = LumoraTest::sampleError(Kind::nameLength);
    error.metadata.nodeType.reset();
    std::unique_ptr<QWidget> outer(world.factory.make(error, false, world.manager, nullptr));
    auto *cell = qobject_cast<ErrorCellView *>(outer.get());
    ASSERT_TRUE(cell);
    // The empty label leaves the space that followed it, and raising the first letter does not
    // change a space.
    EXPECT_EQ(cell->titleLabel()->text(), QStringLiteral(" name too long"));
    EXPECT_FALSE(cell->chip());

    // A node type with an empty path: the label stays, the chip goes.
    error.metadata.nodeType = NodeType::directory;
    // Together with the case above, this shows that the chip needs both a node type and a path,
    // while the label needs only the type.
    error.metadata.path.clear();
    // The new cell is built first and then the old one is deleted, so cell points to a destroyed
    // widget until it is assigned again on the next line.
    outer.reset(world.factory.make(error, false, world.manager, nullptr));
    cell = qobject_cast<ErrorCellView *>(outer.get());
    EXPECT_EQ(cell->titleLabel()->text(), QStringLiteral("Folder name too long"));
    EXPECT_FALSE(cell->chip());
}

} // namespace
