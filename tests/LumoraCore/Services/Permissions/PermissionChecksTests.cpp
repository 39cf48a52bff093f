/*
 * Checks how macOS permission questions are answered, from the handler down to the engine request.
 * The handler turns the three flags of one response into a yes or no per permission; below it, a
 * single-flight provider lets questions that overlap share one fetch, and the server provider
 * sends the request to the engine. Overlap is produced by holding a reply or a gate until several
 * tasks have started, then releasing it and awaiting them. No answer counts as no permission.
 */
#include "LumoraCore/Constants/SystemPreferencesURL.h"
#include "LumoraCore/Services/Permissions/MacOSPermissionHandler.h"
#include "LumoraCore/Services/Permissions/ServerMacOSPermissionsProvider.h"
#include "LumoraCore/Services/Permissions/SingleFlightMacOSPermissionsProvider.h"
#include "ServerBridge/Jobs/JobsTestFixture.h"

using namespace Lumora;
using namespace LumoraTest;

namespace {

// Answers with whatever it holds and counts the questions.
class FixedPermissions final : public MacOSPermissionsProviding {
public:
    // Empty stands for a provider that could not get an answer.
    std::optional<UtilityCheckMacOsPermissionsResponse> answer;
    int calls = 0;

    QCoro::Task<std::optional<UtilityCheckMacOsPermissionsResponse>> fetchPermissions() override
    {
        ++calls;
        co_return answer;
    }
};

constexpr MacOSPermission kBoth[] = {MacOSPermission::fullDiskAccess, MacOSPermission::endpointSecurityExtension};

// The engine's permissions request through the registered provider chain: single flight
// around the server provider, behind a handler that resolves it from the container.
class PermissionChecksTest : public JobsTest {
protected:
    PermissionChecksTest()
    {
        // The count goes up when the container builds the provider, which shows both when this
        // happens and that later questions reuse the same one. Reuse matters: questions can share
        // a request only inside one single-flight object.
        container.store(QuorvantixDI::Factory::of<MacOSPermissionsProviding>([this](const auto &, auto &) {
            ++providerBuilds;
            return std::make_shared<SingleFlightMacOSPermissionsProvider>(
                std::make_shared<ServerMacOSPermissionsProvider>(&container));
        }));
    }

    void engineAnswers(bool fullDiskAccess, bool extensionEnabled, bool extensionFullDiskAccess)
    {
        engine->reply(RequestNum::UTILITY_CHECK_MACOS_PERMISSIONS,
                      UtilityCheckMacOsPermissionsResponse{fullDiskAccess, extensionEnabled, extensionFullDiskAccess});
    }
    // Counts every request the engine received, of whatever kind, so zero means that nothing at
    // all was asked.
    qsizetype requests() const { return engine->sent().size(); }

    int providerBuilds = 0;
    // Initialised before the constructor's body registers the factory. This works because a
    // handler without a provider looks into the container only at its first question.
    MacOSPermissionHandler handler{nullptr, &container};
};

} // namespace

TEST(MacOSPermissionHandlerTest, EachPermissionReadsItsOwnFlags)
{
    struct Case {
        bool fullDiskAccess, extensionEnabled, extensionFullDiskAccess;
        bool expectFullDisk, expectExtension;
    };
    // Full disk access needs the first and the third flag together: true, true, false gives no.
    // The extension needs only the second flag, so the same row gives yes for it.
    const std::vector<Case> cases{
        {true, false, true, true, false}, {true, true, false, false, true}, {true, false, false, false, false},
        {false, true, true, false, true}, {true, true, true, true, true},
    };
    auto provider = std::make_shared<FixedPermissions>();
    // Built with its provider, the handler never looks into a container: this one is empty.
    QuorvantixDI::SimpleResolver empty;
    const MacOSPermissionHandler handler(provider, &empty);
    for (const Case &row : cases) {
        SCOPED_TRACE(testing::Message() << row.fullDiskAccess << row.extensionEnabled << row.extensionFullDiskAccess);
        provider->answer =
            UtilityCheckMacOsPermissionsResponse{row.fullDiskAccess, row.extensionEnabled, row.extensionFullDiskAccess};
        EXPECT_EQ(TestSupport::await(handler.isAuthorized(MacOSPermission::fullDiskAccess)), row.expectFullDisk);
        EXPECT_EQ(TestSupport::await(handler.isAuthorized(MacOSPermission::endpointSecurityExtension)),
                  row.expectExtension);
    }
    // With an empty answer both permissions must be denied, although the last row had granted
    // both.
    provider->answer.reset();
    for (MacOSPermission permission : kBoth)
        EXPECT_FALSE(TestSupport::await(handler.isAuthorized(permission))) << "no answer, no permission";
}

TEST_F(PermissionChecksTest, QuestionsAskedTogetherShareOneRequest)
{
    engineAnswers(true, false, true);
    // The reply is held back so that the first request is still open when the other questions
    // arrive. Without that, each could finish alone and there would be nothing to share.
    Platform::OneShot<> reply = engine->holdNext(RequestNum::UTILITY_CHECK_MACOS_PERMISSIONS);
    EXPECT_EQ(providerBuilds, 0) << "the provider is resolved at the first question";

    // A QCoro task starts running when it is called, not when it is awaited, so these three lines
    // already bring the request to the engine.
    QCoro::Task<bool> first = handler.isAuthorized(MacOSPermission::fullDiskAccess);
    QCoro::Task<bool> second = handler.isAuthorized(MacOSPermission::endpointSecurityExtension);
    QCoro::Task<bool> third = handler.isAuthorized(MacOSPermission::fullDiskAccess);
    EXPECT_EQ(requests(), 1);
    reply.resolve();
    // One reply serves different questions: the flags true, false, true grant full disk access to
    // the first and third and deny the extension to the second.
    EXPECT_TRUE(TestSupport::await(std::move(first)));
    EXPECT_FALSE(TestSupport::await(std::move(second)));
    EXPECT_TRUE(TestSupport::await(std::move(third)));
    EXPECT_EQ(requests(), 1);
    EXPECT_EQ(providerBuilds, 1);

    // Nothing is kept: the next question asks again.
    engineAnswers(false, true, false);
    EXPECT_TRUE(TestSupport::await(handler.isAuthorized(MacOSPermission::endpointSecurityExtension)));
    EXPECT_EQ(requests(), 2);
}

TEST_F(PermissionChecksTest, AFailedRequestDeniesEveryoneAndIsLoggedOnce)
{
    // The refusal is set up first and then held, so that both questions are waiting on the same
    // request when it fails. The failure reaches them as a plain no, not as an exception.
    engine->refuse(RequestNum::UTILITY_CHECK_MACOS_PERMISSIONS, LMC::ExitCode::SystemError);
    Platform::OneShot<> reply = engine->holdNext(RequestNum::UTILITY_CHECK_MACOS_PERMISSIONS);
    QCoro::Task<bool> first = handler.isAuthorized(MacOSPermission::fullDiskAccess);
    QCoro::Task<bool> second = handler.isAuthorized(MacOSPermission::endpointSecurityExtension);
    reply.resolve();
    EXPECT_FALSE(TestSupport::await(std::move(first)));
    EXPECT_FALSE(TestSupport::await(std::move(second)));

    const QStringList lines = log.messagesStartingWith(kPermissionsCheckFailed);
    // Two callers were denied, but the log is written per request and not per caller.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_GT(lines[0].size(), qsizetype(std::strlen(kPermissionsCheckFailed))) << "the error's description follows";
    EXPECT_EQ(log.levelOf(lines[0]), LogLevel::error);
    EXPECT_EQ(log.events().back().category, "general");
}

// A provider that throws is a broken promise of its interface; the shared request must still
// end for everyone, and nothing of it may linger for the next question.
TEST(SingleFlightPermissionsTest, AProviderThatThrowsFailsEveryWaiterAndTheNextQuestionAsksAgain)
{
    class GatedPermissions final : public MacOSPermissionsProviding {
    public:
        Platform::OneShot<> gate;
        int calls = 0;
        QCoro::Task<std::optional<UtilityCheckMacOsPermissionsResponse>> fetchPermissions() override
        {
            const int call = ++calls;
            if (call == 1) {
                // Suspending here keeps the first fetch open until the test resolves the gate, so
                // the second question joins it. The throw then happens with both waiting.
                co_await gate;
                throw std::runtime_error("provider broke");
            }
            co_return UtilityCheckMacOsPermissionsResponse{true, true, true};
        }
    };
    auto provider = std::make_shared<GatedPermissions>();
    SingleFlightMacOSPermissionsProvider singleFlight(provider);

    auto first = singleFlight.fetchPermissions();
    auto second = singleFlight.fetchPermissions();
    provider->gate.resolve();
    // Tasks can be moved but not copied, and a braced list would copy its elements, so the loop
    // goes over pointers and moves each task out.
    for (auto *waiter : {&first, &second})
        EXPECT_THROW(TestSupport::await(std::move(*waiter)), std::runtime_error);
    EXPECT_EQ(provider->calls, 1);

    // A stored failure would be thrown again here. Instead the provider is called a second time,
    // and that call answers without touching the gate.
    const auto third = TestSupport::await(singleFlight.fetchPermissions());
    EXPECT_EQ(provider->calls, 2);
    EXPECT_TRUE(third.has_value());
}

TEST_F(PermissionChecksTest, SettingsLinksAreDataAndAskNothing)
{
    EXPECT_EQ(handler.systemPreferencesURL(MacOSPermission::fullDiskAccess), SystemPreferencesURL::fullDiskAccess());
    EXPECT_EQ(handler.systemPreferencesURL(MacOSPermission::endpointSecurityExtension),
              SystemPreferencesURL::endpointSecurityExtension());
    EXPECT_EQ(requests(), 0);
}
