/*
 * Drives LoginViewModel through sign-in against fake services and checks its state, the onboarding
 * step, and what gets logged, reported and tracked. A run starts the web login, lets the fake
 * login service hand back a code or an error, and then the fake engine answers LOGIN_REQUESTTOKEN
 * followed by SYNC_START_AFTER_LOGIN. The onboarding step moves on when the signed-in user is
 * found in the cache, whether it was there beforehand or arrives later. Engine answers have to be
 * registered before the code is handed back, because that is what sets the requests going.
 */
#include "Lumora/UI/MainWindow/Onboarding/LoginViewModel.h"
#include "Lumora/UI/MainWindow/Onboarding/OnboardingFlowCoordinator.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/LoginQuery.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/RequestNum.h"
#include "QuorvantixLogin/QuorvantixLoginError.h"
#include "support/OnboardingFakes.h"
#include "support/TestSupport.h"
#include "support/UsersTreeValues.h"

#include <gtest/gtest.h>

using namespace Lumora;
using LoginState = LoginViewModel::LoginState;

namespace LoginViewModelTests {

// The expected log prefix further down spells this value out as "userDbId=7", so the two have to
// change together. It must also differ from 3, the id used for the unrelated user.
constexpr qint32 kLoginUser = 7;
// Code and verifier are distinctive on purpose: expectSecretsKept looks for them as substrings,
// and a short common value could match unrelated log text.
const QString kLoginCode = QStringLiteral("code-6f1c");
const QString kLoginVerifier = QStringLiteral("verifier-93ab");

// Members are destroyed in reverse order, so the step subscription goes before the model and
// coordinator, and the world of fakes they were built from goes last.
struct LoginViewModelFixture : ::testing::Test {
    LoginViewModelFixture()
    {
        // Login is followed directly by drivesSelection in this list, which is why a completed
        // sign-in is recognised by the arrival of that step.
        coordinator =
            world.makeCoordinator(QList<OnboardingStep>{OnboardingStep::login(), OnboardingStep::drivesSelection(),
                                                        OnboardingStep::synchronization(), OnboardingStep::appReady()},
                                  OnboardingStep::login(), {});
        // Subscribed before the model exists, so no step change caused by a sign-in can be missed.
        steps.push_back(
            coordinator->currentStepPublisher().sink([this](const OnboardingStep &step) { visited.append(step); }));
        model = std::make_shared<LoginViewModel>(coordinator, world.container);
    }

    static LumoraTest::FakeSynchroCache::Users withLoginUser()
    {
        LumoraTest::FakeSynchroCache::Users users;
        users.set(kLoginUser, LumoraTest::makeUser(kLoginUser));
        return users;
    }

    // Sign in, the browser hands the code back and the engine takes it.
    void signInAndExchange()
    {
        // Only the token request is answered here. The caller registers its own outcome for
        // SYNC_START_AFTER_LOGIN first, since that request goes out before this helper returns.
        world.engine->reply(RequestNum::LOGIN_REQUESTTOKEN, LoginResponse{kLoginUser});
        model->startWebAuthenticationLogin(nullptr);
        ASSERT_TRUE(world.login->succeed(kLoginCode, kLoginVerifier));
        // Waits for the restart request to be sent, not answered, so the helper also works when a
        // test holds that answer back. A failed ASSERT leaves only this helper; the calling test
        // carries on.
        ASSERT_TRUE(TestSupport::waitUntil(
            [&] { return world.engine->sentNumbers().contains(RequestNum::SYNC_START_AFTER_LOGIN); }));
        TestSupport::drainEvents();
    }

    // The list keeps duplicates, so a step delivered twice counts as 2. Tests compare with 1 to
    // prove that a second report did not navigate again.
    qsizetype moves() const { return visited.count(OnboardingStep::drivesSelection()); }

    // Neither secret reached a log line or a report.
    void expectSecretsKept()
    {
        for (const QString &line : world.logs.messages()) {
            EXPECT_FALSE(line.contains(kLoginCode) || line.contains(kLoginVerifier)) << line.toStdString();
        }
        for (const auto &capture : world.errorReporting->captures) {
            EXPECT_FALSE(capture.message.contains(kLoginCode) || capture.message.contains(kLoginVerifier));
        }
    }

    // Declared first because the coordinator and the model are both built from its container and
    // must not outlive it.
    LumoraTest::OnboardingFakes world;
    std::shared_ptr<OnboardingFlowCoordinator> coordinator;
    std::shared_ptr<LoginViewModel> model;
    Platform::CancellableBag steps;
    QList<OnboardingStep> visited;
};

} // namespace LoginViewModelTests

using namespace LoginViewModelTests;

TEST_F(LoginViewModelFixture, ABrowserFailureBringsTheButtonsBackAndOnlyARealErrorIsReportedAndShown)
{
    const struct {
        const char *name;
        // An exception_ptr lets one column hold both WebAuthSessionError and QuorvantixLoginError,
        // and fail() takes it as it is.
        std::exception_ptr error;
        bool isReported;
    } cases[] = {
        {"cancelled", std::make_exception_ptr(Quorvantix::WebAuthSessionError::canceledLogin()), false},
        {"browser not opened", std::make_exception_ptr(Quorvantix::WebAuthSessionError::browserNotOpened()), true},
        {"access denied", std::make_exception_ptr(Quorvantix::QuorvantixLoginError::accessDenied()), true},
    };
    for (const auto &row : cases) {
        // Each row gets its own fakes so the capture count starts at zero. With a shared world the
        // "access denied" row would see 2 captures instead of 1, because "browser not opened"
        // reports too.
        LumoraTest::OnboardingFakes fresh;
        const auto freshModel = std::make_shared<LoginViewModel>(
            fresh.makeCoordinator(std::nullopt, OnboardingStep::login(), {}), fresh.container);
        freshModel->startWebAuthenticationLogin(nullptr);
        EXPECT_EQ(freshModel->loginState(), LoginState::waitingForWebAuthentication) << row.name;
        EXPECT_TRUE(fresh.login->lastHideCreateAccountButton) << row.name;

        ASSERT_TRUE(fresh.login->fail(row.error)) << row.name;
        EXPECT_EQ(freshModel->loginState(), LoginState::idle) << row.name;
        // One flag drives both expectations: an error is either reported and shown or neither,
        // while the return to idle holds for every row.
        EXPECT_EQ(freshModel->isShowingError(), row.isReported) << row.name;
        EXPECT_EQ(fresh.errorReporting->captures.size(), row.isReported ? 1u : 0u) << row.name;
        // Without a code there is nothing to exchange, so the engine must not have received a
        // single request.
        EXPECT_TRUE(fresh.engine->sent().isEmpty()) << row.name;
    }
}

TEST_F(LoginViewModelFixture, TheEngineRefusingTheCodeReportsOnceShowsTheAlertOnceAndSignInStartsAgain)
{
    world.engine->refuse(RequestNum::LOGIN_REQUESTTOKEN, LMC::ExitCode::InvalidToken, LMC::ExitCause::LoginError);
    QList<bool> alerts;
    Platform::CancellableBag bag;
    // The publisher hands over its current value on subscription, which is the leading false in
    // the expected {false, true}. A second alert would add further entries to the list.
    bag.push_back(model->isShowingErrorPublisher().sink([&](bool showing) { alerts.append(showing); }));
    model->startWebAuthenticationLogin(nullptr);
    ASSERT_TRUE(world.login->succeed(kLoginCode, kLoginVerifier));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return model->isShowingError(); }));

    EXPECT_EQ(model->loginState(), LoginState::idle);
    EXPECT_EQ(alerts, (QList<bool>{false, true}));
    // An ASSERT rather than an EXPECT, because front() on an empty container is undefined
    // behaviour.
    ASSERT_EQ(world.errorReporting->captures.size(), 1u);
    EXPECT_EQ(world.errorReporting->captures.front().message, QStringLiteral("Error while logging"));
    // A refused token request ends the chain: SYNC_START_AFTER_LOGIN must not follow, so the list
    // holds exactly one number. The code travels in the JSON as base64 of its UTF-8 bytes, hence
    // the encoded search below.
    EXPECT_EQ(world.engine->sentNumbers(), QList<RequestNum>{RequestNum::LOGIN_REQUESTTOKEN});
    // The code went to the engine, and nowhere else.
    EXPECT_TRUE(world.engine->last().json.contains(kLoginCode.toUtf8().toBase64()));
    expectSecretsKept();

    // Dismissing the alert clears the flag and records a click under the failure page's category.
    model->didDismissError();
    EXPECT_FALSE(model->isShowingError());
    ASSERT_FALSE(world.tracker->tracked.empty());
    EXPECT_EQ(world.tracker->tracked.back().category, QStringLiteral("onboardingConnectionFailedPage"));
    EXPECT_EQ(world.tracker->tracked.back().name, QStringLiteral("reOpenLoginWeb"));

    model->openLoginWebView(nullptr);
    // The total of 2 is the refused attempt plus this one, so an earlier failure does not block a
    // new start.
    EXPECT_EQ(world.login->starts, 2);
    EXPECT_EQ(model->loginState(), LoginState::waitingForWebAuthentication);
    EXPECT_EQ(world.tracker->tracked.back().name, QStringLiteral("openSignInWeb"));
}

TEST_F(LoginViewModelFixture, AUserAlreadyInTheMirrorMovesTheStepOnOnceAndLaterReportsOnlyRefreshTheUser)
{
    // Stored before signing in, so the user is found without any later change being published.
    world.cache->store(withLoginUser());
    world.engine->replyEmpty(RequestNum::SYNC_START_AFTER_LOGIN);
    signInAndExchange();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return moves() == 1; }));
    ASSERT_TRUE(coordinator->currentUser().has_value());
    EXPECT_EQ(coordinator->currentUser()->dbId, kLoginUser);

    // Reported again, changed: the user follows, the step stays where it went.
    User renamed = LumoraTest::makeUser(kLoginUser);
    renamed.name = QStringLiteral("Ada L.");
    LumoraTest::FakeSynchroCache::Users users;
    users.set(kLoginUser, renamed);
    // Two more reports follow the move, first the unchanged user and then the renamed one. Neither
    // may navigate, so moves() stays at 1, yet the new name still has to reach the coordinator.
    world.cache->publish(withLoginUser());
    world.cache->publish(users);
    TestSupport::drainEvents();
    EXPECT_EQ(moves(), 1);
    EXPECT_EQ(coordinator->currentUser()->name, QStringLiteral("Ada L."));
    EXPECT_EQ(coordinator->currentStep(), OnboardingStep::drivesSelection());
    EXPECT_TRUE(world.errorReporting->captures.empty());
    expectSecretsKept();
}

TEST_F(LoginViewModelFixture, AChangeWithoutTheUserBringsTheButtonsBackThenTheUsersArrivalMovesOn)
{
    world.engine->replyEmpty(RequestNum::SYNC_START_AFTER_LOGIN);
    signInAndExchange();
    // The exchange is done but user 7 is not in the cache yet, so the model waits in loadingUser.
    EXPECT_EQ(model->loginState(), LoginState::loadingUser);

    LumoraTest::FakeSynchroCache::Users other;
    // A change that holds only user 3 tells the model that its own user is still absent. It goes
    // back to idle instead of leaving the loading line up.
    other.set(3, LumoraTest::makeUser(3));
    world.cache->publish(other);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return model->loginState() == LoginState::idle; }));
    EXPECT_EQ(moves(), 0);

    // Being idle again does not end the observation: the user arriving now still moves the step.
    // Publishing the same user once more must leave the count at 1.
    world.cache->publish(withLoginUser());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return moves() == 1; }));
    world.cache->publish(withLoginUser());
    TestSupport::drainEvents();
    EXPECT_EQ(moves(), 1);
}

TEST_F(LoginViewModelFixture, AFailedRestartAfterTheMoveWritesTheOneLineAndNothingElse)
{
    world.cache->store(withLoginUser());
    // Held before the sign-in so that the restart is still unanswered when the step moves. This
    // shows that navigation does not wait for the restart's result.
    Platform::OneShot<> restart = world.engine->holdNext(RequestNum::SYNC_START_AFTER_LOGIN);
    world.engine->refuse(RequestNum::SYNC_START_AFTER_LOGIN, LMC::ExitCode::SystemError);
    signInAndExchange();
    // The user moves the onboarding on while the restart still runs.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return moves() == 1; }));

    // Letting the held request go delivers the SystemError. By now the onboarding has moved on, so
    // the failure ends up in the log alone, with no alert and no report.
    restart.resolve();
    // The error text after the colon is not compared, so its wording can change without breaking
    // this test.
    const QString prefix = QStringLiteral("Failed to restart synchronizations after login for userDbId=7: ");
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !world.logs.messagesStartingWith(prefix).isEmpty(); }));
    EXPECT_EQ(world.logs.messagesStartingWith(prefix).size(), 1);
    EXPECT_EQ(world.logs.levelOf(world.logs.messagesStartingWith(prefix).constFirst()), LogLevel::error);
    EXPECT_TRUE(world.errorReporting->captures.empty());
    EXPECT_FALSE(model->isShowingError());
    EXPECT_EQ(coordinator->currentStep(), OnboardingStep::drivesSelection());
}

TEST_F(LoginViewModelFixture, CancelWhileTheBrowserIsOutEndsTheSignInAndBringsTheButtonsBack)
{
    model->startWebAuthenticationLogin(nullptr);
    ASSERT_TRUE(world.login->isPending());
    // Cancelling has to reach the login service as well as reset the model, hence both the cancel
    // count and the pending flag are checked.
    model->cancelWebAuthenticationLogin();
    EXPECT_EQ(world.login->cancels, 1);
    EXPECT_FALSE(world.login->isPending());
    EXPECT_EQ(model->loginState(), LoginState::idle);
    EXPECT_FALSE(model->isShowingError());
    EXPECT_TRUE(world.errorReporting->captures.empty());
    // A late code of the cancelled sign-in reaches nobody.
    EXPECT_FALSE(world.login->succeed(kLoginCode, kLoginVerifier));
}

TEST_F(LoginViewModelFixture, ASecondSignInAddsAnObservationAndTheStepIsStillLeftOnce)
{
    world.engine->replyEmpty(RequestNum::SYNC_START_AFTER_LOGIN);
    signInAndExchange();
    // No user has been published yet, so the first observation is still waiting when the second is
    // added. The single publish below reaches both, and the step may still be left only once.
    signInAndExchange();
    EXPECT_EQ(world.login->starts, 2);
    EXPECT_EQ(world.engine->sentNumbers().count(RequestNum::LOGIN_REQUESTTOKEN), 2);

    world.cache->publish(withLoginUser());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return moves() == 1; }));
    TestSupport::drainEvents();
    EXPECT_EQ(moves(), 1);
}

TEST_F(LoginViewModelFixture, CreateAnAccountRecordsTheClickAndOpensTheOffersPageWithoutTouchingTheSignIn)
{
    model->openCreateAccount();
    ASSERT_EQ(world.tracker->tracked.size(), 1u);
    EXPECT_EQ(world.tracker->tracked.front().category, QStringLiteral("onboardingWelcomePage"));
    EXPECT_EQ(world.tracker->tracked.front().name, QStringLiteral("openSignUpWeb"));
    // Size is asserted before constFirst(), which requires a non-empty list.
    ASSERT_EQ(world.opener->opened.size(), 1);
    EXPECT_EQ(world.opener->opened.constFirst().scheme(), QStringLiteral("https"));
    EXPECT_TRUE(world.opener->opened.constFirst().path().endsWith(QStringLiteral("/tessaro")));
    EXPECT_EQ(model->loginState(), LoginState::idle);
    EXPECT_EQ(world.login->starts, 0);
}

TEST_F(LoginViewModelFixture, AModelThatStartedASignInOutlivesItsScreenWhileTheExchangeRuns)
{
    world.engine->reply(RequestNum::LOGIN_REQUESTTOKEN, LoginResponse{kLoginUser});
    world.engine->replyEmpty(RequestNum::SYNC_START_AFTER_LOGIN);
    const Platform::OneShot<> exchange = world.engine->holdNext(RequestNum::LOGIN_REQUESTTOKEN);
    model->startWebAuthenticationLogin(nullptr);
    // A weak pointer watches the lifetime without extending it. After the reset, the pending
    // browser sign-in is what keeps the model alive.
    const std::weak_ptr<LoginViewModel> held = model;
    model.reset();
    ASSERT_FALSE(held.expired());

    ASSERT_TRUE(world.login->succeed(kLoginCode, kLoginVerifier));
    // The user is published while the token request is still held, so its arrival precedes the
    // engine's answer. The step has to move all the same once the exchange completes.
    world.cache->publish(withLoginUser());
    exchange.resolve();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return moves() == 1; }));
    EXPECT_EQ(coordinator->currentUser()->dbId, kLoginUser);
}

TEST_F(LoginViewModelFixture, AModelWhoseScreenWentIsFreedWithItsSignInAndLeavesAMovedOnboardingAlone)
{
    world.engine->reply(RequestNum::LOGIN_REQUESTTOKEN, LoginResponse{kLoginUser});
    world.engine->replyEmpty(RequestNum::SYNC_START_AFTER_LOGIN);
    const Platform::OneShot<> exchange = world.engine->holdNext(RequestNum::LOGIN_REQUESTTOKEN);
    model->startWebAuthenticationLogin(nullptr);
    const std::weak_ptr<LoginViewModel> held = model;
    model.reset();
    ASSERT_TRUE(world.login->succeed(kLoginCode, kLoginVerifier));
    // The login service let go of it: its own exchange does not keep it.
    EXPECT_TRUE(held.expired());

    // Meanwhile another path took the onboarding on with another user.
    coordinator->setCurrentUser(UIUser(LumoraTest::makeUser(3)));
    coordinator->navigate(OnboardingStep::drivesSelection());
    world.cache->publish(withLoginUser());
    exchange.resolve();
    // Waiting for the restart request proves that the exchange really ran to its end, so the
    // unchanged user and step are not just the result of checking too early.
    ASSERT_TRUE(TestSupport::waitUntil(
        [&] { return world.engine->sentNumbers().contains(RequestNum::SYNC_START_AFTER_LOGIN); }));
    TestSupport::drainEvents();
    EXPECT_EQ(coordinator->currentUser()->dbId, 3);
    EXPECT_EQ(coordinator->currentStep(), OnboardingStep::drivesSelection());
    EXPECT_EQ(moves(), 1);
}
