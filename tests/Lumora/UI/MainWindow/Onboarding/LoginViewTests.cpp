/*
 * Shows the real login screen over fake services and checks which widgets are visible in each
 * phase of a sign-in. The fixture finds the buttons and the loading label by object name, and the
 * tests then press them and play the login service's and engine's part. Widgets are updated
 * through the event loop, so drainEvents or waitUntil comes between an action and the checks on
 * it.
 */
#include "Lumora/UI/MainWindow/Onboarding/LoginViewController.h"
#include "Lumora/UI/MainWindow/Onboarding/LoginViewModel.h"
#include "Lumora/UI/MainWindow/Onboarding/OnboardingFlowCoordinator.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/RequestNum.h"
#include "LumoraCoreUI/Widgets/Labels/LoadingLabelView.h"
#include "support/OnboardingFakes.h"
#include "support/TestSupport.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Lumora;

namespace LoginViewTests {

// Searches the whole widget tree for a child of the given type and object name, and returns null
// when there is none. Renaming an object in the screen therefore breaks the lookup, not the build.
template <class T>
T *loginViewNamed(const QWidget &parent, const char *name)
{
    return parent.findChild<T *>(QString::fromLatin1(name));
}

struct LoginViewFixture : ::testing::Test {
    LoginViewFixture()
    {
        coordinator = world.makeCoordinator(std::nullopt, OnboardingStep::login(), {});
        screen = std::make_unique<LoginViewController>(coordinator, world.container, nullptr);
        screen->resize(600, 520);
        // isVisible() is true only when all parents are shown too, so without this call the
        // visibility checks would fail whatever the screen did.
        screen->show();
        TestSupport::drainEvents();
        primary = loginViewNamed<QPushButton>(*screen, "primaryButton");
        secondary = loginViewNamed<QPushButton>(*screen, "secondaryButton");
        loading = loginViewNamed<LoadingLabelView>(*screen, "loadingButtonsLabel");
        cancel = loginViewNamed<QPushButton>(*screen, "buttonCancel");
    }

    LumoraTest::OnboardingFakes world;
    std::shared_ptr<OnboardingFlowCoordinator> coordinator;
    // The screen owns the widgets behind the raw pointers below, so they are valid only as long as
    // it lives. It is destroyed before the coordinator and the fakes.
    std::unique_ptr<LoginViewController> screen;
    QPushButton *primary = nullptr;
    QPushButton *secondary = nullptr;
    LoadingLabelView *loading = nullptr;
    QPushButton *cancel = nullptr;
};

} // namespace LoginViewTests

using namespace LoginViewTests;

TEST_F(LoginViewFixture, SignInShowsTheBrowserLineWithCancelAndCancelBringsTheButtonsBack)
{
    ASSERT_EQ(screen->objectName(), QStringLiteral("LoginViewController"));
    // Stops here if a lookup failed, since the lines below dereference all four pointers.
    ASSERT_TRUE(primary && secondary && loading && cancel);
    EXPECT_EQ(screen->titleLabel()->text(), QStringLiteral("Welcome to Lumora"));
    EXPECT_EQ(primary->text(), QStringLiteral("Sign in"));
    EXPECT_EQ(secondary->text(), QStringLiteral("Create an account"));
    EXPECT_EQ(cancel->accessibleName(), QStringLiteral("Cancel"));
    EXPECT_FALSE(loading->isVisible());
    EXPECT_FALSE(cancel->isVisible());

    // Return presses Sign in.
    QTest::keyClick(screen.get(), Qt::Key_Return);
    TestSupport::drainEvents();
    EXPECT_EQ(world.login->starts, 1);
    EXPECT_TRUE(world.login->lastHideCreateAccountButton);
    EXPECT_TRUE(loading->isVisible());
    EXPECT_EQ(loading->stringValue(), QStringLiteral("Login from your browser…"));
    EXPECT_TRUE(cancel->isVisible());
    EXPECT_FALSE(primary->isVisible());
    ASSERT_FALSE(world.tracker->tracked.empty());
    EXPECT_EQ(world.tracker->tracked.back().name, QStringLiteral("openSignInWeb"));

    cancel->click();
    TestSupport::drainEvents();
    EXPECT_EQ(world.login->cancels, 1);
    EXPECT_FALSE(loading->isVisible());
    EXPECT_TRUE(primary->isVisible());
    // Cancelling is not an error, so no alert may have been created; the lookup returns null.
    EXPECT_EQ(loginViewNamed<QMessageBox>(*screen, "genericErrorAlert"), nullptr);
}

TEST_F(LoginViewFixture, TheCodeBackShowsTheLoadingLineWithoutCancelAndARefusalShowsTheSignInAlert)
{
    world.engine->refuse(RequestNum::LOGIN_REQUESTTOKEN, LMC::ExitCode::InvalidToken, LMC::ExitCause::LoginError);
    // Holding the token request freezes the screen between the code's return and the engine's
    // answer, the only time the second loading text can be seen.
    const Platform::OneShot<> exchange = world.engine->holdNext(RequestNum::LOGIN_REQUESTTOKEN);
    primary->click();
    ASSERT_TRUE(world.login->succeed(QStringLiteral("c"), QStringLiteral("v")));
    TestSupport::drainEvents();
    EXPECT_TRUE(loading->isVisible());
    EXPECT_EQ(loading->stringValue(), QStringLiteral("Just a few more moments, and we’ll load your account…"));
    // The browser part is over once the code is back, so Cancel disappears while the label stays.
    EXPECT_FALSE(cancel->isVisible());

    exchange.resolve();
    QMessageBox *alert = nullptr;
    // The lambda assigns the found box to alert and returns it as the condition, so the wait ends
    // with the pointer set. The alert appears some time after the refusal, which a direct lookup
    // could miss.
    ASSERT_TRUE(
        TestSupport::waitUntil([&] { return (alert = loginViewNamed<QMessageBox>(*screen, "genericErrorAlert")); }));
    EXPECT_EQ(alert->icon(), QMessageBox::Critical);
    EXPECT_EQ(alert->text(), QStringLiteral("Sign-in error"));
    EXPECT_EQ(alert->informativeText(), QStringLiteral("An error occurred, please try again."));
    EXPECT_TRUE(primary->isVisible());

    // Closing the box has to feed back into the view model: the flag clears and the same tracking
    // event is recorded as on a direct didDismissError() call.
    alert->button(QMessageBox::Ok)->click();
    TestSupport::drainEvents();
    EXPECT_FALSE(screen->viewModel()->isShowingError());
    EXPECT_EQ(world.tracker->tracked.back().category, QStringLiteral("onboardingConnectionFailedPage"));
    EXPECT_EQ(world.tracker->tracked.back().name, QStringLiteral("reOpenLoginWeb"));
}
