/*
 * Calls each repair action that an error can offer and checks what it leaves behind: a sheet or
 * alert flag, a route, a request to the engine, an opened or revealed path, or a log line. A
 * ManagerWorld holds the manager over fakes, so a test prepares the engine or opener answer first,
 * then awaits the action, then reads the fakes. Errors refer to their synchronisation by id; 5 is
 * in the cache and 9 is used for one that is not. Tests that depend on symbolic links or
 * executable files build a real folder with SynchroOnDisk and hand its path to the world.
 */
#include "ErrorCellWorld.h"
#include "Lumora/Routers/OnboardingStep.h"
#include "Lumora/Routers/PreferencesViewTab.h"
#include "Lumora/UI/MainWindow/Errors/SynchroErrorManager.h"
#include "LumoraCore/Constants/URLConstants.h"
#include "support/LogCapture.h"
#include "support/RecordingAppDelegate.h"
#include "support/TestSupport.h"
#include "support/UsersTreeValues.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QTemporaryDir>

using namespace Lumora;
using Kind = SynchroErrorKind;

namespace {

// Synchronisation 5 of drive 40 (web id 3040) in /home/me/Sync 5 (or the folder given), and a
// manager over the fakes.
struct ManagerWorld {
    // Members are built before this body runs, the manager included, so whatever is stored here
    // reaches it only through lookups made later. A non-empty folder replaces the default local
    // path, which lets a test point synchronisation 5 at a temporary directory.
    explicit ManagerWorld(const QString &synchroFolder = QString())
    {
        Synchro synchro = LumoraTest::makeSynchro(5, 40);
        if (!synchroFolder.isEmpty())
            synchro.localPath = synchroFolder;
        using QuorvantixDI::Factory;
        auto &container = services.container();
        container.store(
            Factory::of<ViewRouter<PreferencesViewTab>>([r = preferences](const auto &, auto &) { return r; }));
        // The factory hands out the same shared delegate that the app member holds, so calls made
        // by the manager can be read back from app. The preferences router above is shared in the
        // same way.
        container.store(Factory::of<AppDelegating>([a = app](const auto &, auto &) { return a; }));
        // The tree is user 1, account 2, drive 40, synchronisation 5. Every lookup starts from a
        // synchronisation id, so an error carrying id 9 finds neither a folder nor a drive.
        services.cache->store(
            {{1,
              LumoraTest::withAccounts(
                  LumoraTest::makeUser(1),
                  {LumoraTest::withDrives(LumoraTest::makeAccount(2, 1),
                                          {LumoraTest::withSynchros(LumoraTest::makeDrive(40, 2, 1), {synchro})})})}});
    }

    QList<QUrl> opened() const { return services.opener->opened; }
    // Keeps only lines with the manager's prefix, so tests can compare the whole list exactly
    // without being disturbed by lines logged elsewhere.
    QStringList lines() const { return log.messagesStartingWith(QStringLiteral("[LM]")); }

    // Must stay the first member: the log capture and the manager are both constructed from its
    // container, and members are destroyed in reverse order, so the container also outlives them.
    LumoraTest::MainContentServices services;
    LumoraTest::LogCapture log{services.container()};
    std::shared_ptr<ViewRouter<PreferencesViewTab>> preferences =
        std::make_shared<ViewRouter<PreferencesViewTab>>(PreferencesViewTab::general);
    std::shared_ptr<LumoraTest::RecordingAppDelegate> app = std::make_shared<LumoraTest::RecordingAppDelegate>();
    SynchroErrorManager manager{services.container(), nullptr};
};

// Starts from the sample error, whose path is Docs/report.txt and whose remote id is R-7 as the
// expectations below show, and ties it to a synchronisation. Pass 9 as the last argument to get an
// error whose synchronisation is not cached.
SynchroError errorOf(Kind kind, qint64 dbId, qint64 synchroDbId = 5)
{
    SynchroError error = LumoraTest::sampleError(kind, dbId);
    error.metadata.synchroDbId = synchroDbId;
    return error;
}

// Reduces errors to their ids in list order, so a comparison checks both which errors are present
// and how they are ordered.
QList<qint64> idsOf(const QList<SynchroError> &errors)
{
    QList<qint64> ids;
    for (const auto &error : errors)
        ids << error.id();
    return ids;
}

QUrl local(const QString &path)
{
    return QUrl::fromLocalFile(path);
}

// Exactly one conflict goes to the version selector and leaves the route alone. Any other tested
// count, zero included, pushes the resolution page on the activities tab with the list as given.
TEST(SynchroErrorManager, OneConflictOpensTheSelectorOthersThePageOverActivities)
{
    for (const int count : {0, 1, 3}) {
        SCOPED_TRACE(count);
        ManagerWorld world;
        QList<SynchroError> errors;
        for (int index = 0; index < count; ++index)
            errors << errorOf(Kind::conflict, 10 + index);
        // With three errors the ids become 12, 11, 10. The comparison at the end then fails if the
        // page sorts the conflicts instead of keeping the caller's order.
        if (count > 2)
            errors.swapItemsAt(0, 2);
        // A copy of the path, not a reference, because the check for a single conflict has to
        // compare against the route as it was before the call.
        const auto before = world.services.router->currentPath();
        world.manager.handleConflicts(errors);

        if (count == 1) {
            ASSERT_TRUE(world.manager.isShowingVersionSelectorSheet());
            EXPECT_EQ(world.manager.isShowingVersionSelectorSheet()->id(), QStringLiteral("Docs/report.txt"));
            EXPECT_EQ(world.services.router->currentPath(), before);
            continue;
        }
        EXPECT_FALSE(world.manager.isShowingVersionSelectorSheet());
        const auto &path = world.services.router->currentPath();
        EXPECT_EQ(path.mainTab, MainViewTab::activities);
        ASSERT_FALSE(path.details.isEmpty());
        EXPECT_EQ(path.details.last().kind(), MainViewDetail::Kind::quickConflictsResolution);
        EXPECT_EQ(idsOf(path.details.last().conflicts()), idsOf(errors));
    }
}

// The id follows the order of the conflicts, so the same two files listed the other way round give
// a different id. One conflict has no comma, and an empty list gives an empty id.
TEST(SynchroErrorManager, ConflictsIdJoinsPathsInOrder)
{
    SynchroError first = errorOf(Kind::conflict, 1);
    first.metadata.path = QStringLiteral("a/x.txt");
    SynchroError second = errorOf(Kind::conflict, 2);
    second.metadata.path = QStringLiteral("b/y.txt");
    // The extra parentheses are needed: the preprocessor does not group by braces, so the comma
    // between first and second would otherwise split the macro's arguments.
    EXPECT_EQ((ConflictsToResolve{{first, second}}.id()), QStringLiteral("a/x.txt,b/y.txt"));
    EXPECT_EQ((ConflictsToResolve{{second, first}}.id()), QStringLiteral("b/y.txt,a/x.txt"));
    EXPECT_EQ((ConflictsToResolve{{first}}.id()), QStringLiteral("a/x.txt"));
    EXPECT_EQ(ConflictsToResolve{}.id(), QString());
}

TEST(SynchroErrorManager, TipsSheetsByKindAndOnlyForTheirKinds)
{
    ManagerWorld world;
    // Neither kind has tips, so the calls are ignored and the sheet stays closed.
    world.manager.showResolutionTipsSheet(errorOf(Kind::localAccess, 1));
    world.manager.showResolutionTipsSheet(errorOf(Kind::conflict, 2));
    EXPECT_FALSE(world.manager.isShowingResolutionTipsSheet());
    world.manager.showResolutionTipsSheet(errorOf(Kind::invalidSyncDirAccess, 42));
    EXPECT_EQ(world.manager.isShowingResolutionTipsSheet()->id(), QStringLiteral("invalidSyncDirAccess_42"));
    // Asking for another error while a sheet is showing replaces it. The id combines kind and
    // error id, which is how the change from 42 to 43 shows.
    world.manager.showResolutionTipsSheet(errorOf(Kind::systemSyncDirDiskMissing, 43));
    EXPECT_EQ(world.manager.isShowingResolutionTipsSheet()->id(), QStringLiteral("systemSyncDirDiskMissing_43"));
    // This kind leaves the error id out of its sheet id, so errors 1 and 2 produce equal sheets.
    const auto changed = ExplanationsSheetType::forError(errorOf(Kind::dataSyncDirChanged, 1));
    EXPECT_EQ(changed, ExplanationsSheetType::forError(errorOf(Kind::dataSyncDirChanged, 2)));
    EXPECT_EQ(changed->id(), QStringLiteral("dataSyncDirChanged"));
}

// Both requests follow the same rule, so the loop runs one script for each: an accepted call stays
// silent, then a refused one raises the alert and sends one report.
TEST(SynchroErrorManager, RefusedStartOrRefreshRaisesTheAlertOnce)
{
    const RequestNum requests[] = {RequestNum::SYNC_START, RequestNum::ERROR_SYNC_REFRESH};
    for (const RequestNum request : requests) {
        ManagerWorld world;
        int alerts = 0;
        // Counts the signal as well as reading the flag later: the flag alone would still be true
        // if the alert had been raised twice.
        QObject::connect(&world.manager, &SynchroErrorManager::genericErrorChanged, [&alerts] { ++alerts; });
        world.services.engine->replyEmpty(request);
        // Picks the action that sends the request under test. The temporary error passed in lives
        // until the end of the full expression, which includes the await around the call.
        const auto send = [&world, request](const SynchroError &error) {
            return request == RequestNum::SYNC_START ? world.manager.tryToRestartSynchro(error)
                                                     : world.manager.refreshErrors(error);
        };
        TestSupport::await(send(errorOf(Kind::backErrorDriveAccess, 1)));
        EXPECT_FALSE(world.manager.isShowingGenericError());
        world.services.engine->refuse(request, LMC::ExitCode::DataError);
        TestSupport::await(send(errorOf(Kind::backErrorDriveAccess, 1)));
        EXPECT_TRUE(world.manager.isShowingGenericError());
        EXPECT_EQ(alerts, 1);
        // One request for each of the two calls: a refusal is not followed by an automatic retry.
        EXPECT_EQ(world.services.engine->sentNumbers(), QList<RequestNum>({request, request}));
        // The cell's button records the error's event: the manager records none of its own.
        EXPECT_TRUE(world.services.tracker->tracked.empty());
        QStringList captures;
        for (const auto &capture : world.services.reporting.client->captures)
            captures << capture.message;
        EXPECT_EQ(captures, QStringList{QString::fromLatin1(request == RequestNum::SYNC_START
                                                                ? "Failed to start synchro"
                                                                : "Failed to refresh synchro errors")});
    }
}

// The destination comes from the engine: relative or absolute, it is opened only inside the
// synchronisation, and the folder holding it is never above the synchronisation's own.
TEST(SynchroErrorManager, RescueFolderResolvesAgainstTheSynchroFolder)
{
    // One destination as the engine might send it, with the folder expected to open and the log
    // line expected instead. In the rows below exactly one of the two pointers is set.
    struct Case {
        const char *destination;
        const char *opened; // nullptr: nothing
        const char *line;   // nullptr: none
    };
    const char *const leaves = "[LM] Cannot open rescue folder: destination path leaves sync 5";
    // Paths are resolved before they are judged. "Sub/../Rescue/file.txt" becomes Rescue/file.txt,
    // so Rescue opens; "." and "Sub/.." name the synchronisation's folder, which opens itself and
    // not its parent. "/home/me/Sync 55/x" begins with the same characters as "/home/me/Sync 5"
    // but is another folder, so a plain prefix comparison would wrongly accept it.
    // "../../etc/file.txt" resolves to /home/etc/file.txt and is refused.
    const Case cases[] = {
        {"Sub/../Rescue/file.txt", "/home/me/Sync 5/Rescue", nullptr},
        {"/home/me/Sync 5/Rescue/file.txt", "/home/me/Sync 5/Rescue", nullptr},
        {"file.txt", "/home/me/Sync 5", nullptr},
        {".", "/home/me/Sync 5", nullptr},
        {"Sub/..", "/home/me/Sync 5", nullptr},
        {"/home/me/Sync 5", "/home/me/Sync 5", nullptr},
        {"/var/rescue/file.txt", nullptr, leaves},
        {"/etc/passwd/x", nullptr, leaves},
        {"/home/me/Downloads/tool.sh/x", nullptr, leaves},
        {"/home/me/Sync 55/x", nullptr, leaves},
        {"../../etc/file.txt", nullptr, leaves},
        {"", nullptr, "[LM] Cannot open rescue folder: missing rescue destination path"},
    };
    for (const Case &entry : cases) {
        SCOPED_TRACE(entry.destination);
        ManagerWorld world;
        SynchroError error = errorOf(Kind::fileRescued, 1);
        error.metadata.destinationPath = QString::fromUtf8(entry.destination);
        TestSupport::await(world.manager.openRescueFolder(error));
        EXPECT_EQ(world.opened(), entry.opened ? QList<QUrl>{local(QString::fromUtf8(entry.opened))} : QList<QUrl>());
        EXPECT_EQ(world.lines(), entry.line ? QStringList{QString::fromUtf8(entry.line)} : QStringList());
        // An empty destination is turned down before the cache is consulted, so no read is
        // recorded.
        if (!*entry.destination) {
            EXPECT_TRUE(world.services.cache->reads.isEmpty());
        }
    }
}

TEST(SynchroErrorManager, FolderOperationsLogTheirExactLinesForAnUnknownSynchro)
{
    ManagerWorld world;
    // Id 9 is absent from the cache, so each operation stops at the lookup, logs its line and
    // opens nothing.
    SynchroError error = errorOf(Kind::fileRescued, 1, 9);
    TestSupport::await(world.manager.openRescueFolder(error));
    TestSupport::await(world.manager.openSynchroParentFolder(error));
    TestSupport::await(world.manager.openFolder(error));
    TestSupport::await(world.manager.openParentFolder(error));
    EXPECT_TRUE(world.opened().isEmpty());
    // The last two lines are identical because opening an item and opening its parent share one
    // wording; the order is that of the four calls.
    EXPECT_EQ(world.lines(), QStringList({
                                 QStringLiteral("[LM] Cannot open rescue folder: sync 9 was not found"),
                                 QStringLiteral("[LM] Cannot open sync parent folder: sync 9 was not found"),
                                 QStringLiteral("[LM] Cannot open item location: sync 9 was not found"),
                                 QStringLiteral("[LM] Cannot open item location: sync 9 was not found"),
                             }));
    EXPECT_EQ(world.log.levelOf(world.lines().first()), LogLevel::error);

    // The fake opener now reports failure but still records the address. The attempt therefore
    // appears in the opened list, followed by a line naming the folder that could not be opened.
    world.services.opener->result = false;
    TestSupport::await(world.manager.openSynchroParentFolder(errorOf(Kind::systemSyncDirAccess, 2)));
    // This action is meant to go above the synchronisation: for /home/me/Sync 5 it opens /home/me,
    // unlike the item and rescue actions, which must stay inside.
    EXPECT_EQ(world.opened(), QList<QUrl>{local(QStringLiteral("/home/me"))});
    EXPECT_EQ(world.lines().last(), QStringLiteral("[LM] Failed to open sync parent folder: /home/me"));
}

// The item path Docs/report.txt is joined to /home/me/Sync 5. One action then opens the item and
// the other the folder that contains it.
TEST(SynchroErrorManager, ItemPathsAreRelativeToTheSynchroFolder)
{
    ManagerWorld world;
    SynchroError error = errorOf(Kind::pathLength, 1);
    TestSupport::await(world.manager.openFolder(error));
    TestSupport::await(world.manager.openParentFolder(error));
    EXPECT_EQ(world.opened(), QList<QUrl>({local(QStringLiteral("/home/me/Sync 5/Docs/report.txt")),
                                           local(QStringLiteral("/home/me/Sync 5/Docs"))}));

    // From /home/me/Sync 5 this resolves to /home/outside.txt, which lies outside, so the count of
    // opened addresses stays at two and a line is logged.
    error.metadata.path = QStringLiteral("../../outside.txt");
    TestSupport::await(world.manager.openParentFolder(error));
    EXPECT_EQ(world.opened().size(), 2);
    EXPECT_EQ(world.lines(), QStringList{QStringLiteral("[LM] Cannot open item location: path leaves sync 5")});
}

// An item that is the synchronisation's folder itself has its parent outside: "Open parent
// folder" then opens the synchronisation's folder, never the one above it.
TEST(SynchroErrorManager, TheParentOfTheSynchroFolderItselfIsTheSynchroFolder)
{
    // All four spellings reduce to the synchronisation's own folder. An empty item path is
    // therefore valid here, whereas an empty rescue destination is refused.
    for (const char *path : {"", ".", "Docs/..", "./Docs/../."}) {
        SCOPED_TRACE(path);
        ManagerWorld world;
        SynchroError error = errorOf(Kind::localAccess, 1);
        error.metadata.path = QString::fromUtf8(path);
        TestSupport::await(world.manager.openParentFolder(error));
        EXPECT_EQ(world.opened(), QList<QUrl>{local(QStringLiteral("/home/me/Sync 5"))});
        EXPECT_TRUE(world.lines().isEmpty());
    }
}

// On disk: a symbolic link inside the synchronisation may lead out of it, and what a repair opens
// as a folder may be a file or a program.
struct SynchroOnDisk {
    // Uses EXPECT and not ASSERT because a fatal assertion returns from its function with a value,
    // which a constructor does not allow. A failed step is still reported, though the test goes
    // on.
    SynchroOnDisk()
    {
        EXPECT_TRUE(QDir().mkpath(sync + QStringLiteral("/Docs")));
        EXPECT_TRUE(QDir().mkpath(outside));
        // The first argument is the target and the second the link to create, so Escape inside the
        // synchronisation points to Outside. The synchronisation's folder must exist by then,
        // which mkpath ensured.
        EXPECT_TRUE(QFile::link(outside, sync + QStringLiteral("/Escape")));
        // Opening for writing creates an empty file, and the owner's execute right makes it
        // something the desktop could run rather than show.
        QFile tool(sync + QStringLiteral("/Docs/tool.sh"));
        EXPECT_TRUE(tool.open(QIODevice::WriteOnly));
        tool.setPermissions(tool.permissions() | QFileDevice::ExeOwner);
    }

    // Declared first because the two paths below are built from it; its destructor removes the
    // whole tree at the end of the test.
    QTemporaryDir root;
    QString sync = root.filePath(QStringLiteral("Sync 5"));
    QString outside = root.filePath(QStringLiteral("Outside"));
};

TEST(SynchroErrorManager, ASymbolicLinkLeadingOutIsRefusedLikeDotDot)
{
    SynchroOnDisk disk;
    ManagerWorld world(disk.sync);
    SynchroError item = errorOf(Kind::localAccess, 1);
    // The text of this path has no dot-dot and looks as if it were inside; only following the link
    // shows where it leads. The file secret.txt is not created, so the refusal cannot depend on
    // the last part of the path existing.
    item.metadata.path = QStringLiteral("Escape/secret.txt");
    TestSupport::await(world.manager.openParentFolder(item));
    TestSupport::await(world.manager.openFolder(item));
    SynchroError rescued = errorOf(Kind::fileRescued, 2);
    rescued.metadata.destinationPath = QStringLiteral("Escape/file.txt");
    TestSupport::await(world.manager.openRescueFolder(rescued));
    // The absolute spelling of the same place must be refused like the relative one.
    rescued.metadata.destinationPath = disk.sync + QStringLiteral("/Escape/file.txt");
    TestSupport::await(world.manager.openRescueFolder(rescued));

    EXPECT_TRUE(world.opened().isEmpty());
    EXPECT_TRUE(world.services.fileManager->revealed.isEmpty());
    EXPECT_EQ(world.lines(), QStringList({
                                 QStringLiteral("[LM] Cannot open item location: path leaves sync 5"),
                                 QStringLiteral("[LM] Cannot open item location: path leaves sync 5"),
                                 QStringLiteral("[LM] Cannot open rescue folder: destination path leaves sync 5"),
                                 QStringLiteral("[LM] Cannot open rescue folder: destination path leaves sync 5"),
                             }));
}

// Folders open in the file manager; a file where a folder is expected is shown selected there,
// never launched.
TEST(SynchroErrorManager, FoldersOpenAndFilesAreRevealedNeverLaunched)
{
    SynchroOnDisk disk;
    ManagerWorld world(disk.sync);
    const QString tool = disk.sync + QStringLiteral("/Docs/tool.sh");

    SynchroError rescued = errorOf(Kind::fileRescued, 1);
    // The folder of this destination is Docs/tool.sh, which is a file on disk, so it must be
    // revealed and not opened.
    rescued.metadata.destinationPath = QStringLiteral("Docs/tool.sh/x");
    TestSupport::await(world.manager.openRescueFolder(rescued));
    SynchroError item = errorOf(Kind::pathLength, 2);
    item.metadata.path = QStringLiteral("Docs/tool.sh");
    TestSupport::await(world.manager.openFolder(item));
    EXPECT_EQ(world.services.fileManager->revealed, QStringList({tool, tool}));
    EXPECT_TRUE(world.opened().isEmpty());

    TestSupport::await(world.manager.openParentFolder(item));
    // The file report.txt does not exist, but its folder does, and the folder is what opens.
    rescued.metadata.destinationPath = QStringLiteral("Docs/report.txt");
    TestSupport::await(world.manager.openRescueFolder(rescued));
    EXPECT_EQ(world.opened(),
              QList<QUrl>({local(disk.sync + QStringLiteral("/Docs")), local(disk.sync + QStringLiteral("/Docs"))}));
    EXPECT_EQ(world.services.fileManager->revealed.size(), 2);
    EXPECT_TRUE(world.lines().isEmpty());
}

// This desktop has no storage settings page: "Manage disk space" opens the file manager at the
// volume that holds the synchronisation; with no volume to show, the person is told.
TEST(SynchroErrorManager, ManageDiskSpaceOpensTheSynchrosVolume)
{
    SynchroOnDisk disk;
    ManagerWorld world(disk.sync);
    TestSupport::await(world.manager.openPreferencesSystemStorage(errorOf(Kind::notEnoughDiskSpace, 1)));
    // The expected root is computed from the same folder, so the test does not depend on which
    // volume the temporary directory is on.
    EXPECT_EQ(world.opened(), QList<QUrl>{local(QStorageInfo(disk.sync).rootPath())});
    EXPECT_FALSE(world.manager.isShowingGenericError());

    // This world keeps the default folder /home/me/Sync 5, so the test needs it to be absent from
    // the machine. The first call then fails for want of a volume and the second for want of a
    // synchronisation, and both are logged.
    ManagerWorld missing;
    TestSupport::await(missing.manager.openPreferencesSystemStorage(errorOf(Kind::systemNotEnoughDiskSpace, 1)));
    TestSupport::await(missing.manager.openPreferencesSystemStorage(errorOf(Kind::systemNotEnoughDiskSpace, 1, 9)));
    EXPECT_TRUE(missing.opened().isEmpty());
    EXPECT_TRUE(missing.manager.isShowingGenericError());
    EXPECT_EQ(missing.lines(), QStringList({
                                   QStringLiteral("[LM] Cannot open sync volume: no volume holds sync 5"),
                                   QStringLiteral("[LM] Cannot open sync volume: sync 9 was not found"),
                               }));
}

TEST(SynchroErrorManager, RenameOpensOnlineWithARemoteIdElseShowsTheItem)
{
    ManagerWorld world;
    // The remote id R-7 sends the repair to the web. The address uses the drive's web id 3040, not
    // its database id 40.
    TestSupport::await(world.manager.renameItem(errorOf(Kind::nameLength, 1)));
    EXPECT_EQ(world.opened(),
              QList<QUrl>{QUrl(QStringLiteral("https://app.lumora.example/app/drive/3040/redirect/R-7"))});

    // From here on this variable hides the helper function of the same name. Its remote id is
    // cleared below, which makes the item be revealed in the file manager instead.
    SynchroError local = errorOf(Kind::nameLength, 2);
    local.metadata.nodeId = ErrorNodeID();
    TestSupport::await(world.manager.renameItem(local));
    EXPECT_EQ(world.services.fileManager->revealed, QStringList{QStringLiteral("/home/me/Sync 5/Docs/report.txt")});
    EXPECT_EQ(world.opened().size(), 1);

    // A remote id whose drive the cache does not know: nothing, and no local fallback.
    TestSupport::await(world.manager.renameItem(errorOf(Kind::nameLength, 3, 9)));
    EXPECT_EQ(world.opened().size(), 1);
    EXPECT_EQ(world.services.fileManager->revealed.size(), 1);
    EXPECT_TRUE(world.lines().isEmpty());
}

TEST(SynchroErrorManager, DriveLinksSupportSettingsAndNavigation)
{
    ManagerWorld world;
    TestSupport::await(world.manager.openShopURL(errorOf(Kind::quotaExceeded, 1)));
    TestSupport::await(world.manager.openWebPageDrive(errorOf(Kind::backErrorDriveAsleep, 1)));
    // Synchronisation 9 leads to no drive, so this call opens nothing and the four calls give
    // three addresses.
    TestSupport::await(world.manager.openShopURL(errorOf(Kind::quotaExceeded, 1, 9)));
    world.manager.openSupportURL();
    EXPECT_EQ(world.opened(), QList<QUrl>({QUrl(QStringLiteral("https://shop.lumora.example/order/drive/3040")),
                                           QUrl(QStringLiteral("https://app.lumora.example/app/drive/3040")),
                                           URLConstants::help(*world.services.settings.hosts)}));

    world.manager.navigateToExclusionRules();
    EXPECT_EQ(world.preferences->currentPath().mainTab, PreferencesViewTab::advanced);
    EXPECT_EQ(world.preferences->currentPath().details.last(), PreferencesViewDetail::synchroRules());
    world.manager.navigateToSynchroCreation();
    EXPECT_EQ(world.preferences->currentPath().mainTab, PreferencesViewTab::accounts);

    std::optional<WindowRoute> route;
    // The subscription is held in routes until the test ends, and route keeps the last value
    // received.
    const auto routes = world.services.windowRouter->currentRoutePublisher().sink(
        [&route](const WindowRoute &value) { route = value; });
    world.manager.navigateToLoginPage();
    ASSERT_TRUE(route && route->onboardingValues());
    EXPECT_EQ(route->onboardingValues()->initialStep, OnboardingStep::login());

    world.manager.closeApp();
    // The two preferences destinations each open their window; going to the login page asks
    // nothing of the delegate. Closing the app passes on the reason, userQuit.
    EXPECT_EQ(world.app->calls,
              QStringList({QStringLiteral("openPreferencesWindow"), QStringLiteral("openPreferencesWindow"),
                           QStringLiteral("requestTerminate(%1)").arg(int(TerminationCause::userQuit))}));
}

} // namespace

// The offline repair's request belongs to the manager: one request turning the on-demand mode
// off, answered true when the engine agrees and false when it refuses, with no alert of the
// manager's own (the sheet shows it).
TEST(SynchroErrorManager, SynchronizeOfflineAsksTheEngineOnceAndTellsWhetherItAgreed)
{
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused);
        ManagerWorld world;
        // The engine's answer has to be set before the call, since the request is answered from
        // what was prepared.
        if (refused)
            world.services.engine->refuse(RequestNum::SYNC_SETSUPPORTSVIRTUALFILES, LMC::ExitCode::DataError);
        else
            world.services.engine->replyEmpty(RequestNum::SYNC_SETSUPPORTSVIRTUALFILES);

        const bool agreed =
            TestSupport::await(world.manager.synchronizeOffline(errorOf(Kind::systemUnableToStartVFS, 1)));

        EXPECT_EQ(agreed, !refused);
        // Fatal on purpose: the next line reads the last request, which must exist. The parameters
        // name the synchronisation by its database id, 5, and carry false to turn the mode off.
        ASSERT_EQ(world.services.engine->sent().size(), 1);
        EXPECT_EQ(world.services.engine->last().params(), QStringLiteral(R"({"syncDbId":5,"value":false})"));
        EXPECT_FALSE(world.manager.isShowingGenericError());
    }
}

// The cells and sheets record their clicks through the manager, in the errors' category.
TEST(SynchroErrorManager, RecordsAClickInTheErrorsCategory)
{
    ManagerWorld world;
    world.manager.recordClick(QStringLiteral("manageUnexpectedError"));
    // Fatal on purpose, because front() on an empty container is undefined. One click must give
    // one event.
    ASSERT_EQ(world.services.tracker->tracked.size(), 1u);
    const auto &event = world.services.tracker->tracked.front();
    EXPECT_EQ(event.category + u'/' + event.action + u'/' + event.name,
              QStringLiteral("errors/click/manageUnexpectedError"));
}
