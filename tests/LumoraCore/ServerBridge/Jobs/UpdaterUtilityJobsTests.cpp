/*
 * Checks the updater and utility jobs against the scripted engine of JobsTest, first by the
 * requests they send and then by what they make of the replies. Tables of request shapes go to
 * expectRequestShapes, with the utility calls that take no parameters generated from a list of
 * member pointers. The remaining tests script a reply or a refusal, await one call and compare its
 * value or exception. These jobs mostly pass values through; the exception is the search for a
 * good path, where an explanation in the reply becomes an error.
 */
#include "LumoraCore/ServerBridge/Jobs/DTOs/UpdaterVersionInfoQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilityGoodPathNewSyncQuery.h"
#include "LumoraCore/ServerBridge/Jobs/UpdaterJobs.h"
#include "LumoraCore/ServerBridge/Jobs/UtilityJobs.h"
#include "ServerBridge/Jobs/JobsTestFixture.h"

using namespace Lumora;
using namespace LumoraTest;

namespace {

class UpdaterUtilityJobsTest : public JobsTest {
protected:
    UtilityJobs utility{&container};
};

// Every request of the utility jobs that has no parameters and answers nothing.
std::vector<RequestShape> emptyUtilityRequests()
{
    using Op = QCoro::Task<> (UtilityJobs::*)() const;
    // The member pointer type fits const methods without arguments that return an empty task. A
    // job that takes a parameter or returns a value needs its own row in UtilityRequestShapes.
    const std::vector<std::tuple<const char *, RequestNum, Op>> ops{
        {"activateLoadInfo", RequestNum::UTILITY_ACTIVATELOADINFO, &UtilityJobs::activateLoadInfo},
        {"checkCommStatus", RequestNum::UTILITY_CHECKCOMMSTATUS, &UtilityJobs::checkCommStatus},
        {"cancelLogToSupport", RequestNum::UTILITY_CANCEL_LOG_TO_SUPPORT, &UtilityJobs::cancelLogToSupport},
        {"crash", RequestNum::UTILITY_CRASH, &UtilityJobs::crash},
        {"quit", RequestNum::UTILITY_QUIT, &UtilityJobs::quit},
        {"sendAppStartTrace", RequestNum::UTILITY_SEND_APP_START_TRACE, &UtilityJobs::sendAppStartTrace},
        {"installNimbraExtension", RequestNum::UTILITY_INSTALL_MAC_NIMBRA_EXT, &UtilityJobs::installNimbraExtension}};
    // Each lambda gets its own copy of the member pointer through op = op. The rows outlive the
    // local ops table, so a reference into it would dangle, and before C++20 a structured binding
    // cannot be captured directly.
    std::vector<RequestShape> rows;
    for (const auto &[name, num, op] : ops)
        rows.push_back({name, num, "{}", "{}", [op = op](auto c) { return (UtilityJobs(c).*op)(); }});
    return rows;
}

} // namespace

TEST_F(UpdaterUtilityJobsTest, UpdaterRequestShapes)
{
    // The version reply is encoded from a default VersionInfoResponse, so it keeps up with that
    // type's fields without JSON written by hand. The skipped version contains a β to check that
    // its UTF-8 bytes are what gets encoded.
    expectRequestShapes(*engine, &container,
                        {{"versionInfo", RequestNum::UPDATER_VERSION_INFO, R"({"channel":2})",
                          R"({"versionInfo":)" + encodeJson<VersionInfoResponse>(VersionInfoResponse()) + "}",
                          [](auto c) { return ignoring(UpdaterJobs(c).versionInfo(LMC::DistributionChannel{2})); }},
                         {"updaterState", RequestNum::UPDATER_STATE, "{}", R"({"updateState":3})",
                          [](auto c) { return ignoring(UpdaterJobs(c).updaterState()); }},
                         {"startInstaller", RequestNum::UPDATER_START_INSTALLER, "{}", "{}",
                          [](auto c) { return UpdaterJobs(c).startInstaller(); }},
                         {"skipVersion", RequestNum::UPDATER_SKIP_VERSION,
                          QStringLiteral(R"({"skippedVersion":"%1"})").arg(b64("3.6.9-β")), "{}",
                          [](auto c) { return UpdaterJobs(c).skipVersion(QStringLiteral("3.6.9-β")); }}});
}

TEST_F(UpdaterUtilityJobsTest, UtilityRequestShapes)
{
    // Strings travel as base64, while enums go as plain numbers and flags as JSON booleans. In
    // setAppState, key 9 stays a number but the value "0" is text and is sent as "MA==", so it
    // must not be turned into a number.
    std::vector<RequestShape> rows{
        {"getBestVirtualFileSystemMode", RequestNum::UTILITY_BESTVFSAVAILABLEMODE,
         QStringLiteral(R"({"path":"%1"})").arg(b64("/home/zoë")), R"({"bestMode":2})",
         [](auto c) { return ignoring(UtilityJobs(c).getBestVirtualFileSystemMode(QStringLiteral("/home/zoë"))); }},
        {"getGoodPathForNewSynchro", RequestNum::UTILITY_FINDGOODPATHFORNEWSYNC,
         QStringLiteral(R"({"basePath":"%1"})").arg(b64("/home/zoë/Drive")), R"({"goodPath":"","errorMessage":""})",
         [](auto c) { return ignoring(UtilityJobs(c).getGoodPathForNewSynchro(QStringLiteral("/home/zoë/Drive"))); }},
        {"isPathValidFor", RequestNum::UTILITY_ISPATHVALIDFORNEWSYNC,
         QStringLiteral(R"({"path":"%1","syncConfiguration":1})").arg(b64("/d")), R"({"isValid":true})",
         [](auto c) { return ignoring(UtilityJobs(c).isPathValidFor("/d", LMC::SyncConfiguration{1})); }},
        {"hasSystemLaunchOnStartup", RequestNum::UTILITY_HASSYSTEMLAUNCHONSTARTUP, "{}", R"({"enabled":true})",
         [](auto c) { return ignoring(UtilityJobs(c).hasSystemLaunchOnStartup()); }},
        {"hasLaunchOnStartup", RequestNum::UTILITY_HASLAUNCHONSTARTUP, "{}", R"({"enabled":false})",
         [](auto c) { return ignoring(UtilityJobs(c).hasLaunchOnStartup()); }},
        {"setLaunchOnStartup", RequestNum::UTILITY_SETLAUNCHONSTARTUP, R"({"enabled":true})", "{}",
         [](auto c) { return UtilityJobs(c).setLaunchOnStartup(true); }},
        {"setAppState", RequestNum::UTILITY_SET_APPSTATE, QStringLiteral(R"({"key":9,"value":"%1"})").arg(b64("0")),
         "{}", [](auto c) { return UtilityJobs(c).setAppState(LMC::AppStateKey{9}, "0"); }},
        {"getAppState", RequestNum::UTILITY_GET_APPSTATE, R"({"key":9})", R"({"value":""})",
         [](auto c) { return ignoring(UtilityJobs(c).getAppState(LMC::AppStateKey{9})); }},
        {"sendLogToSupport", RequestNum::UTILITY_SEND_LOG_TO_SUPPORT, R"({"includeArchivedLogs":true})", "{}",
         [](auto c) { return UtilityJobs(c).sendLogToSupport(true); }},
        {"checkMacOsPermissions", RequestNum::UTILITY_CHECK_MACOS_PERMISSIONS, "{}",
         R"({"fullDiskAccess":true,"nimbraExtEnabled":false,"nimbraExtFullDiskAccess":true})",
         [](auto c) { return ignoring(UtilityJobs(c).checkMacOsPermissions()); }}};
    // The rows are moved out of the temporary vector, which the loop keeps alive until it ends.
    for (auto &row : emptyUtilityRequests())
        rows.push_back(std::move(row));
    expectRequestShapes(*engine, &container, rows);
}

// The error message alone decides the outcome of getGoodPathForNewSynchro. The three replies cover
// a path with a message, neither of them, and a path without a message.
TEST_F(UpdaterUtilityJobsTest, GoodPathIsTheEnginesUnlessItExplainsWhyThereIsNone)
{
    // The reply holds a usable path as well as a message, to show that the message wins: the path
    // is discarded and the call throws.
    engine->reply(
        RequestNum::UTILITY_FINDGOODPATHFORNEWSYNC,
        UtilityGoodPathNewSyncResponse{QStringLiteral("/home/zoë/Drive (2)"), QStringLiteral("Pas de place")});
    try {
        TestSupport::await(utility.getGoodPathForNewSynchro("/home/zoë/Drive"));
        FAIL() << "the engine's explanation must reach the caller";
    } catch (const UtilityJobs::UtilityError &error) {
        // The caller gets the job's own error type rather than a CallbackError, since the engine
        // did answer the request. The engine's text is passed on unchanged, in whatever language
        // it came.
        EXPECT_EQ(error.code(), UtilityJobs::UtilityError::Code::noGoodNewSynchPath);
        EXPECT_EQ(error.message(), "Pas de place");
    }

    // With both fields empty there is nothing to explain, so the call succeeds and returns an
    // empty string. A caller has to be ready for an empty path as well as for the exception.
    engine->reply(RequestNum::UTILITY_FINDGOODPATHFORNEWSYNC, UtilityGoodPathNewSyncResponse{});
    EXPECT_EQ(TestSupport::await(utility.getGoodPathForNewSynchro("/b")), QString());
    // This replaces the earlier reply for the same request number, so each await sees the reply
    // set just before it.
    engine->reply(RequestNum::UTILITY_FINDGOODPATHFORNEWSYNC, UtilityGoodPathNewSyncResponse{"/b/Drive 1", {}});
    EXPECT_EQ(TestSupport::await(utility.getGoodPathForNewSynchro("/b")), "/b/Drive 1");
}

TEST_F(UpdaterUtilityJobsTest, ValuesComeBackUnchanged)
{
    // The number 77 is handed on as the enum value as received, without a range check or a
    // substitute mode.
    engine->replyParams(RequestNum::UTILITY_BESTVFSAVAILABLEMODE, R"({"bestMode":77})");
    EXPECT_EQ(TestSupport::await(utility.getBestVirtualFileSystemMode("/")), LMC::VirtualFileMode{77});

    engine->replyParams(RequestNum::UTILITY_GET_APPSTATE, R"({"value":""})");
    // An empty and a null QString compare equal, so this accepts either.
    EXPECT_EQ(TestSupport::await(utility.getAppState(LMC::AppStateKey{9})), QString()) << "no default added";

    // The first two flags differ from each other, so mixing them up while decoding would be
    // noticed.
    engine->replyParams(RequestNum::UTILITY_CHECK_MACOS_PERMISSIONS,
                        R"({"fullDiskAccess":false,"nimbraExtEnabled":true,"nimbraExtFullDiskAccess":false})");
    const UtilityCheckMacOsPermissionsResponse permissions = TestSupport::await(utility.checkMacOsPermissions());
    EXPECT_FALSE(permissions.fullDiskAccess);
    EXPECT_TRUE(permissions.nimbraExtEnabled);

    VersionInfoResponse offered;
    offered.tag = QStringLiteral("4.0.0-ü");
    // The largest unsigned 64-bit value, 2^64 - 1, has to survive both the encoding of the reply
    // and its decoding. A double would round it to 2^64.
    offered.buildVersion = 18446744073709551615ULL;
    engine->reply(RequestNum::UPDATER_VERSION_INFO, UpdaterVersionInfoResponse{offered});
    // The temporary UpdaterJobs lives until the end of the full expression, so it is still there
    // while the call is awaited.
    const VersionInfo version = TestSupport::await(UpdaterJobs(&container).versionInfo(LMC::DistributionChannel{1}));
    EXPECT_EQ(version.tag, "4.0.0-ü");
    EXPECT_EQ(version.buildVersion, 18446744073709551615ULL);

    engine->replyParams(RequestNum::UPDATER_STATE, R"({"updateState":5})");
    EXPECT_EQ(TestSupport::await(UpdaterJobs(&container).updaterState()), LMC::UpdateState{5});
}

// Quitting is no special case: a refusal by the engine is thrown to the caller, who would
// otherwise take the request as accepted.
TEST_F(UpdaterUtilityJobsTest, AFailingQuitReachesItsCaller)
{
    engine->refuse(RequestNum::UTILITY_QUIT, LMC::ExitCode::SystemError);
    EXPECT_THROW(TestSupport::await(utility.quit()), CallbackError);
}
