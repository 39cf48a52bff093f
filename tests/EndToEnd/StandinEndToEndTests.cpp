#include "StandinFixture.h"

#include "LumoraCore/ServerBridge/Jobs/AccountJobs.h"
#include "LumoraCore/ServerBridge/Jobs/BlacklistJobs.h"
#include "LumoraCore/ServerBridge/Jobs/DriveJobs.h"
#include "LumoraCore/ServerBridge/Jobs/ErrorJobs.h"
#include "LumoraCore/ServerBridge/Jobs/ExclusionAppJobs.h"
#include "LumoraCore/ServerBridge/Jobs/ExclusionTemplateJobs.h"
#include "LumoraCore/ServerBridge/Jobs/LoginJob.h"
#include "LumoraCore/ServerBridge/Jobs/NodeJobs.h"
#include "LumoraCore/ServerBridge/Jobs/ParametersJobs.h"
#include "LumoraCore/ServerBridge/Jobs/SyncJobs.h"
#include "LumoraCore/ServerBridge/Jobs/UpdaterJobs.h"
#include "LumoraCore/ServerBridge/Jobs/UserJobs.h"
#include "LumoraCore/ServerBridge/Jobs/UtilityJobs.h"
#include "LumoraCore/ServerBridge/Signal/XPCSignalHandler.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/RequestNum.h"
#include "LumoraCore/ServerBridge/XPC/XPCLogMessages.h"
#include "tools/EngineStandin/StandinWorld.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace EndToEnd {
namespace {

using namespace Lumora;
using TestSupport::ignoring;
using Container = QuorvantixDI::SimpleResolvable *;

// A named call that begins only when it is given a container, so the table can be built first and
// its jobs run one after another. ignoring() wraps the jobs that return a value, which lets every
// row share the type Task<>.
struct JobCall {
    const char *operation;
    std::function<QCoro::Task<>(Container)> call;
};

// What earlier calls made, for the later calls that use it.
struct Made {
    // Filled while the table runs: archive by availableDrives, sync by the first addSync, user by
    // login and parameters by parametersInfo. The rows hold references to this object, so it must
    // outlive them.
    AvailableDriveResponse archive;
    qint32 sync = 0;
    qint32 user = 0;
    ParametersInfo parameters;
};

// Each operation of the jobs once, in an order the demo world accepts; crash and quit are left
// to the tests that end the stand-in.
std::vector<JobCall> everyJobOperation(Made &made)
{
    // Shared by both addSync rows and captured by value, since this local is gone by the time the
    // calls are made.
    const NewSyncMetadata metadata{
        1, 701, 1001, QStringLiteral("/home/demo/New"), QStringLiteral("/Documents"), QStringLiteral("10"), false, {}};
    return {
        {"userInfoList", [](Container c) { return ignoring(UserJobs(c).userInfoList()); }},
        {"userDbIds", [](Container c) { return ignoring(UserJobs(c).userDbIds()); }},
        {"accountInfoList", [](Container c) { return ignoring(AccountJobs(c).accountInfoList()); }},
        {"driveInfoList", [](Container c) { return ignoring(DriveJobs(c).driveInfoList()); }},
        {"availableDrives",
         [&made](Container c) -> QCoro::Task<> {
             // Keeps drive 1003 for the driveUpdate row that follows. If the list does not hold
             // it, archive keeps its default values and driveUpdate is sent with those.
             for (const AvailableDriveResponse &drive : co_await DriveJobs(c).availableDrives(1))
                 if (drive.driveId == 1003)
                     made.archive = drive;
         }},
        {"driveUpdate", [&made](Container c) { return DriveJobs(c).driveUpdate(made.archive); }},
        {"driveDelete", [](Container c) { return DriveJobs(c).driveDelete(3, 2, 1); }},
        {"driveSearch", [](Container c) { return ignoring(DriveJobs(c).driveSearch(1, QStringLiteral("web"), {})); }},
        {"availableSync", [](Container c) { return ignoring(SyncJobs(c).availableSync()); }},
        {"getOfflineFilesSize", [](Container c) { return ignoring(SyncJobs(c).getOfflineFilesSize(1)); }},
        {"startSync", [](Container c) { return SyncJobs(c).startSync(1); }},
        {"stopSync", [](Container c) { return SyncJobs(c).stopSync(1); }},
        {"syncStatus", [](Container c) { return ignoring(SyncJobs(c).syncStatus(1)); }},
        {"addSync below a user's drive",
         [&made, metadata](Container c) -> QCoro::Task<> {
             // The new id is kept so that syncDelete removes this synchronisation and leaves
             // number 1, which other rows work on, in place.
             made.sync =
                 (co_await SyncJobs(c).addSync(NewSyncParentIdentifier::transitive(1, 701, 1001), metadata)).dbId;
         }},
        {"addSync in a drive",
         [metadata](Container c) {
             // The parent is named by a single database id here, where the row above passes three
             // numbers. The id of this synchronisation is not kept, and no later row deletes it.
             return ignoring(SyncJobs(c).addSync(NewSyncParentIdentifier::driveDbId(1), metadata));
         }},
        {"syncStartAfterLoginJob", [](Container c) { return SyncJobs(c).syncStartAfterLoginJob(1); }},
        {"syncDelete", [&made](Container c) { return SyncJobs(c).syncDelete(made.sync); }},
        {"getPublicLinkUrl",
         [](Container c) { return ignoring(SyncJobs(c).getPublicLinkUrl(1, QStringLiteral("10"))); }},
        {"getPrivateLinkUrl",
         [](Container c) { return ignoring(SyncJobs(c).getPrivateLinkUrl(1, QStringLiteral("10"))); }},
        {"triggerSyncProgressUpdate", [](Container c) { return SyncJobs(c).triggerSyncProgressUpdate(); }},
        {"setSupportsVirtualFiles", [](Container c) { return SyncJobs(c).setSupportsVirtualFiles(2, true); }},
        {"acknowledgeManyDeletes",
         [](Container c) { return SyncJobs(c).acknowledgeManyDeletes(1, LMC::TooManyDeletesUserChoice{1}); }},
        {"getBlacklistedNodeList", [](Container c) { return ignoring(BlacklistJobs(c).getBlacklistedNodeList(1)); }},
        {"setBlacklistedNodeList",
         [](Container c) { return BlacklistJobs(c).setBlacklistedNodeList(1, {QStringLiteral("20")}); }},
        {"getNodePath", [](Container c) { return ignoring(NodeJobs(c).getNodePath(1, QStringLiteral("10"))); }},
        {"getNodeInfo",
         [](Container c) { return ignoring(NodeJobs(c).getNodeInfo(1, 1001, QStringLiteral("10"), true)); }},
        {"getNodeSubfolders of a user's drive",
         [](Container c) { return ignoring(NodeJobs(c).getNodeSubfolders(1, 1001, QStringLiteral("10"), true)); }},
        {"getNodeSubfolders of a drive",
         [](Container c) { return ignoring(NodeJobs(c).getNodeSubfolders(1, QStringLiteral("1"), true)); }},
        {"getFolderSize",
         [](Container c) { return ignoring(NodeJobs(c).getFolderSize(1, 1001, QStringLiteral("10"))); }},
        {"createMissingFolders",
         [](Container c) {
             return ignoring(
                 NodeJobs(c).createMissingFolders(1, 1001, QStringLiteral("10"), QStringLiteral("Taxes/2026")));
         }},
        {"getNodeConflictInfo",
         [](Container c) {
             return ignoring(NodeJobs(c).getNodeConflictInfo(1, QStringLiteral("Documents/Letters/draft.docx"),
                                                             LMC::ReplicaSide{1}));
         }},
        {"errorInfoList", [](Container c) { return ignoring(ErrorJobs(c).errorInfoList()); }},
        {"refreshSyncErrors", [](Container c) { return ErrorJobs(c).refreshSyncErrors(1); }},
        {"resolveConflicts", [](Container c) { return ErrorJobs(c).resolveConflicts({1}, {}); }},
        {"resolveConflictsQuick",
         [](Container c) { return ErrorJobs(c).resolveConflictsQuick({2}, LMC::ConflictResolutionStrategy{1}); }},
        {"getNameExcluded",
         [](Container c) { return ignoring(ExclusionTemplateJobs(c).getNameExcluded(QStringLiteral("notes.tmp"))); }},
        {"getExclusionTemplateList",
         [](Container c) { return ignoring(ExclusionTemplateJobs(c).getExclusionTemplateList(true)); }},
        {"setUserExclusionTemplateList",
         [](Container c) { return ExclusionTemplateJobs(c).setUserExclusionTemplateList({}); }},
        {"getExclusionAppList", [](Container c) { return ignoring(ExclusionAppJobs(c).getExclusionAppList(true)); }},
        {"setExclusionAppList", [](Container c) { return ExclusionAppJobs(c).setExclusionAppList(false, {}); }},
        {"getFetchingAppList", [](Container c) { return ignoring(ExclusionAppJobs(c).getFetchingAppList()); }},
        {"parametersInfo",
         [&made](Container c) -> QCoro::Task<> { made.parameters = co_await ParametersJobs(c).parametersInfo(); }},
        {"updateParameters", [&made](Container c) { return ParametersJobs(c).updateParameters(made.parameters); }},
        {"getBestVirtualFileSystemMode",
         [](Container c) {
             return ignoring(UtilityJobs(c).getBestVirtualFileSystemMode(QStringLiteral("/home/demo")));
         }},
        {"getGoodPathForNewSynchro",
         [](Container c) {
             return ignoring(UtilityJobs(c).getGoodPathForNewSynchro(QStringLiteral("/home/demo/Lumora")));
         }},
        {"isPathValidFor",
         [](Container c) {
             return ignoring(
                 UtilityJobs(c).isPathValidFor(QStringLiteral("/home/demo/New"), LMC::SyncConfiguration{0}));
         }},
        {"activateLoadInfo", [](Container c) { return UtilityJobs(c).activateLoadInfo(); }},
        {"checkCommStatus", [](Container c) { return UtilityJobs(c).checkCommStatus(); }},
        {"hasSystemLaunchOnStartup", [](Container c) { return ignoring(UtilityJobs(c).hasSystemLaunchOnStartup()); }},
        {"hasLaunchOnStartup", [](Container c) { return ignoring(UtilityJobs(c).hasLaunchOnStartup()); }},
        {"setLaunchOnStartup", [](Container c) { return UtilityJobs(c).setLaunchOnStartup(false); }},
        {"setAppState",
         [](Container c) { return UtilityJobs(c).setAppState(LMC::AppStateKey{1}, QStringLiteral("x")); }},
        {"getAppState", [](Container c) { return ignoring(UtilityJobs(c).getAppState(LMC::AppStateKey{1})); }},
        {"sendLogToSupport", [](Container c) { return UtilityJobs(c).sendLogToSupport(false); }},
        {"cancelLogToSupport", [](Container c) { return UtilityJobs(c).cancelLogToSupport(); }},
        {"sendAppStartTrace", [](Container c) { return UtilityJobs(c).sendAppStartTrace(); }},
        {"installNimbraExtension", [](Container c) { return UtilityJobs(c).installNimbraExtension(); }},
        {"checkMacOsPermissions", [](Container c) { return ignoring(UtilityJobs(c).checkMacOsPermissions()); }},
        {"versionInfo", [](Container c) { return ignoring(UpdaterJobs(c).versionInfo(LMC::DistributionChannel{0})); }},
        {"updaterState", [](Container c) { return ignoring(UpdaterJobs(c).updaterState()); }},
        {"startInstaller", [](Container c) { return UpdaterJobs(c).startInstaller(); }},
        {"skipVersion", [](Container c) { return UpdaterJobs(c).skipVersion(QStringLiteral("1.0.0")); }},
        {"login",
         [&made](Container c) -> QCoro::Task<> {
             // userDelete, the last row, removes the user that this login returned, so the table
             // does not delete user 1 by a fixed number.
             made.user = co_await LoginJob(c).login(QStringLiteral("code"), QStringLiteral("verifier"));
         }},
        {"userDelete", [&made](Container c) { return UserJobs(c).userDelete(made.user); }},
    };
}

// Every operation of the jobs succeeds against the stand-in; the request numbers it saw (the
// connection's list loading included) are exactly those it answers, crash aside; quit answers
// and then ends the process.
TEST_F(StandinTest, AnswersEveryOperationOfTheJobsAndQuits)
{
    QProcess &standin = startStandin();
    ASSERT_TRUE(connect());

    Made made;
    // The vector is a temporary that lives until the loop ends, and the coroutine lambdas need
    // that: their captures sit in the stored closure, not in the coroutine's frame. Each call is
    // run to its end before the next one starts.
    for (const JobCall &row : everyJobOperation(made)) {
        // A failing operation is reported under its name and the loop goes on, so one run shows
        // all the operations that fail.
        SCOPED_TRACE(row.operation);
        EXPECT_NO_THROW(run(row.call(container())));
    }
    // Quit stands outside the table because the process ends after answering it, and no further
    // request could be sent.
    EXPECT_NO_THROW(run(UtilityJobs(container()).quit()));
    ASSERT_TRUE(standin.waitForFinished(TestSupport::kChildProcessDeadlineMs));
    EXPECT_EQ(standin.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(standin.exitCode(), 0);
    EXPECT_FALSE(Platform::EngineLock::isHeld(lockPath()));

    const std::vector<qint32> seen = requestsSeen();
    std::set<qint32> numbers(seen.begin(), seen.end());
    // The crash request is not sent in this test, as it would end the process before quit could,
    // so its number is added by hand. Using sets makes repeats and order irrelevant.
    numbers.insert(static_cast<qint32>(RequestNum::UTILITY_CRASH));
    const auto &answered = LumoraStandin::StandinWorld::answeredRequests();
    EXPECT_EQ(numbers, std::set<qint32>(answered.begin(), answered.end()));
}

TEST_F(StandinTest, AfterACrashTheFrontEndReconnectsToTheRestartedStandinAndMirrorsItAgain)
{
    QProcess &first = startStandin();
    ASSERT_TRUE(connect());

    EXPECT_NO_THROW(run(UtilityJobs(container()).crash())) << "the crash request is answered before the crash";
    ASSERT_TRUE(first.waitForFinished(TestSupport::kChildProcessDeadlineMs));
    EXPECT_EQ(first.exitStatus(), QProcess::CrashExit);
    // The loss has to be noticed first; otherwise waitForConnection could return at once on the
    // strength of the old link.
    ASSERT_TRUE(waitUntil([&] { return !core->isConnected(); }));

    // The agent and the engine come back together: one process plays both.
    startStandin();
    ASSERT_TRUE(core->waitForConnection());
    // One completion belongs to the first connection and one to the second. A link rebuilt without
    // loading the lists again would leave the count at 1.
    EXPECT_EQ(core->log->messagesStartingWith(QString::fromLatin1(XPCLog::kCacheInitializationCompleted)).size(), 2);
    // Loading the lists a second time must neither lose the two synchronisations nor double them.
    EXPECT_EQ(UsersTree::synchroPaths(core->mirror).size(), 2);
    EXPECT_EQ(run(UserJobs(container()).userDbIds()), QList<qint32>{1});
}

TEST_F(StandinTest, LateRegistrationIsWaitedFor)
{
    // Registration comes 400 ms late, so connect() has to keep waiting instead of giving up at the
    // first attempt; the two paths then show that the lists were loaded as usual.
    startStandin(R"({"registerDelayMs": 400})");
    ASSERT_TRUE(connect());
    EXPECT_EQ(UsersTree::synchroPaths(core->mirror).size(), 2);
}

TEST_F(StandinTest, ADroppedLinkFailsThePendingJobAndIsRebuilt)
{
    // Number 2 is the request that userDbIds sends. With times at 1 the link is dropped for the
    // first such request alone, so the same job can succeed once the link is back.
    startStandin(R"({"requests": {"2": {"drop": true, "times": 1}}})");
    ASSERT_TRUE(connect());

    // The job that was pending when the link fell must end with an exception instead of leaving
    // its caller waiting.
    EXPECT_ANY_THROW(run(UserJobs(container()).userDbIds()));
    ASSERT_TRUE(core->waitForConnection());
    EXPECT_EQ(run(UserJobs(container()).userDbIds()), QList<qint32>{1});
}

// One fault per kind, each on a request the connection's list loading leaves alone.
TEST_F(StandinTest, ScriptedFaultsReachTheJobs)
{
    // The keys are request numbers, met below in this order: 2 by userDbIds, 27 by getNodePath, 12
    // by getOfflineFilesSize, 15 by syncStatus, 61 by hasSystemLaunchOnStartup and 62 by
    // hasLaunchOnStartup. A job that comes to use another number needs its key changed here too.
    startStandin(R"({"requests": {
        "2": {"code": 4, "cause": 3},
        "27": {"malformed": true},
        "12": {"empty": true},
        "15": {"missingParams": true},
        "61": {"delayMs": 300},
        "62": {"noReply": true}}})");
    ASSERT_TRUE(connect());

    // Four ways in which a reply can be of no use; each has to surface as an exception, not as a
    // default value passed off as a result.
    const std::vector<JobCall> failing{
        {"refused", [](Container c) { return ignoring(UserJobs(c).userDbIds()); }},
        {"malformed", [](Container c) { return ignoring(NodeJobs(c).getNodePath(1, QStringLiteral("10"))); }},
        {"empty", [](Container c) { return ignoring(SyncJobs(c).getOfflineFilesSize(1)); }},
        {"without params", [](Container c) { return ignoring(SyncJobs(c).syncStatus(1)); }},
    };
    for (const JobCall &row : failing) {
        SCOPED_TRACE(row.operation);
        EXPECT_ANY_THROW(run(row.call(container())));
    }
    EXPECT_NO_THROW(run(UtilityJobs(container()).hasSystemLaunchOnStartup())) << "a late reply is waited for";
    // Started without waiting for its end, because the reply never comes. The job must still be
    // pending after half a second, so here the timeout of the wait is the expected outcome.
    const auto unanswered = startJob(UtilityJobs(container()).hasLaunchOnStartup());
    EXPECT_FALSE(waitUntil([&] { return unanswered->done; }, 500ms));

    // A number the jobs never send is refused, its reply still with "params".
    const QByteArray refused = run(core->transport->sendQuery(R"({"id": 900, "num": 74, "params": {"channel": 1}})"));
    // The reply is read by hand, as no job wraps this request. Text that is not valid JSON gives
    // an empty object, whose missing code reads as 0 and so fails the first check below.
    const QJsonObject reply = QJsonDocument::fromJson(refused).object();
    EXPECT_NE(reply.value(QStringLiteral("code")).toInt(), 0);
    EXPECT_TRUE(reply.value(QStringLiteral("params")).isObject());

    // The other requests still go through.
    EXPECT_EQ(run(UserJobs(container()).userInfoList()).size(), 1);
    // None of these faults may cost the connection, unlike the scripted drop in the test before.
    EXPECT_TRUE(core->isConnected());
}

TEST_F(StandinTest, SignalFaultsLeaveTheMirrorFollowingTheEngine)
{
    // All three signals are due after 300 ms, with the two unusable ones listed ahead of the
    // burst. The mirror reaching the burst's end therefore shows that signals are still handled
    // after errors.
    startStandin(R"({"signals": [
        {"kind": "malformed", "afterMs": 300},
        {"kind": "unknown", "afterMs": 300},
        {"kind": "burst", "afterMs": 300, "count": 50}]})",
                 // No paced activity: a tick landing with the burst would move past its last step.
                 {QStringLiteral("--activity-interval"), QStringLiteral("0")});
    ASSERT_TRUE(connect());

    // The burst's last progress of the first synchronisation: its fiftieth step, five files of ten.
    ASSERT_TRUE(waitUntil([&] {
        const Synchro *synchro = core->synchro(1);
        // Steps count from 0, so the fiftieth is 49. The file number goes round from 0 to 10, and
        // 49 % 11 leaves 5. The synchronisation and its progress are tested first, as either may
        // be absent while polling.
        return synchro && synchro->progress && synchro->progress->syncProgress.currentFile == 49 % 11;
    }));
    EXPECT_EQ(core->synchro(1)->progress->syncProgress.totalFiles, 10);
    EXPECT_TRUE(waitUntil([&] {
        // The malformed and the unknown signal should each log an error, hence two; the comparison
        // leaves room for more.
        return core->log->messagesStartingWith(QString::fromLatin1(XPCSignalHandler::kSignalError)).size() >= 2;
    }));
    EXPECT_TRUE(core->isConnected());
}

TEST_F(StandinTest, ASecondStandinDoesNotStartWhileTheLockIsHeld)
{
    startStandin();
    QProcess second;
    second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Started by hand with the same runtime directory and agent name as the first, so that both
    // processes contend for one lock.
    second.start(QStringLiteral(LUMORA_ENGINE_STANDIN),
                 {QStringLiteral("--runtime-dir"), directory.path(), QStringLiteral("--agent-name"),
                  QString::fromLatin1(kAgentName)});
    ASSERT_TRUE(second.waitForFinished(TestSupport::kChildProcessDeadlineMs));
    EXPECT_EQ(second.exitCode(), 1);
}

} // namespace
} // namespace EndToEnd
