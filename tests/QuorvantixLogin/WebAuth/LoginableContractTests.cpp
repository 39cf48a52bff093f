/*
 * Checks that two implementations of the sign-in interface, one over the browser session and one
 * fake, end a pending sign-in in the same way. A bool parameter picks the implementation, a small
 * recorder starts sign-ins and notes for each outcome whether it was a cancellation, and the
 * single contract test compares those notes.
 */
#include "Platform/Async/VirtualClock.h"
#include "QuorvantixLogin/QuorvantixLogin.h"
#include "QuorvantixLogin/WebAuth/AuthCallbackRouter.h"
#include "QuorvantixLogin/WebAuth/ExternalBrowserWebAuthSession.h"
#include "support/FakeQuorvantixLogin.h"

#include <gtest/gtest.h>

#include <QWidget>

using namespace Quorvantix;

namespace {

// What screens rely on of any sign-in, checked on the real one and on the tests' fake alike.
struct SignIn {
    // Per start, each outcome: true for a cancellation. Outlives the sign-in, which may end one
    // as it goes.
    std::vector<std::vector<bool>> outcomes;
    QWidget anchor;
    std::shared_ptr<QuorvantixLoginable> login;

    std::size_t start()
    {
        const std::size_t index = outcomes.size();
        outcomes.emplace_back();
        login->asWebAuthenticationLoginFrom(
            PresentationContext(&anchor), false, true, [this, index](Result<LoginCredentials> result) {
                // Success leaves the flag false, as does a session error with another code. An
                // exception of another type is not caught here and leaves the callback.
                bool cancelled = false;
                try {
                    result.get();
                } catch (const WebAuthSessionError &error) {
                    cancelled = error.code() == WebAuthSessionError::Code::canceledLogin;
                }
                outcomes[index].push_back(cancelled);
            });
        return index;
    }
};

// The opener accepts any page, so a start stays pending, and the four queued blocks cover two
// starts of two draws, as many as the contract test makes.
std::shared_ptr<QuorvantixLoginable> realLogin()
{
    auto router = std::make_shared<AuthCallbackRouter>();
    auto session = std::make_shared<ExternalBrowserWebAuthSession>(
        router, [](const QUrl &) { return true; }, std::make_shared<Platform::VirtualClock>());
    auto random = std::make_shared<LoginTesting::FixedRandomSource>();
    for (char fill : {'a', 'b', 'c', 'd'})
        random->queue(LoginTesting::filled(fill));
    return std::make_shared<QuorvantixLogin>(LoginTesting::testConfig(), LoginFormConfig(true), session, random);
}

class LoginableContractTest : public ::testing::TestWithParam<bool> {
protected:
    LoginableContractTest()
    {
        signIn.login = GetParam() ? realLogin() : std::make_shared<LoginTesting::FakeQuorvantixLogin>();
    }
    SignIn signIn;
};

// The second start cancels the first, and the first cancel() the second; the repeated cancel()
// finds nothing pending and must add no outcome.
TEST_P(LoginableContractTest, ANewerStartAndCancelEachEndThePendingSignInOnceAsCancelled)
{
    signIn.start();
    signIn.start();
    EXPECT_EQ(signIn.outcomes[0], std::vector<bool>{true});
    EXPECT_TRUE(signIn.outcomes[1].empty());

    signIn.login->cancel();
    signIn.login->cancel();
    EXPECT_EQ(signIn.outcomes[1], std::vector<bool>{true});
    EXPECT_EQ(signIn.outcomes[0], std::vector<bool>{true});
}

INSTANTIATE_TEST_SUITE_P(Logins, LoginableContractTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &param) {
                             return std::string(param.param ? "Real" : "Fake");
                         });

} // namespace
