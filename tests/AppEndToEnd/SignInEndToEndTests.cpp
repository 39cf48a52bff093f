// A sign-in against the stand-in's loopback page, as a person makes it on a desktop: the
// running front end opens the page from its configured login root, the button sends the browser
// to the front end's callback address, the desktop launches the real program with it, and that
// launch hands it to the running one, which completes the sign-in with the engine.
#include "Lumora/DriveTargetAssembly.h"
#include "LumoraCore/Constants/Constants.h"
#include "LumoraCore/ServerBridge/Jobs/LoginJob.h"
#include "Platform/Async/Clock.h"
#include "Platform/Process/SingleInstance.h"
#include "Platform/Settings/UserDefaults.h"
#include "Platform/Settings/UserDefaultsSettings.h"
#include "QuorvantixLogin/Pkce/RandomSource.h"
#include "QuorvantixLogin/QuorvantixLogin.h"
#include "QuorvantixLogin/WebAuth/AuthCallbackRouter.h"
#include "QuorvantixLogin/WebAuth/ExternalBrowserWebAuthSession.h"
#include "SignInBrowser.h"
#include "StandinFixture.h"

#include <QUrlQuery>
#include <QWidget>

namespace {

using namespace std::chrono_literals;

class SignInEndToEnd : public EndToEnd::StandinTest {
protected:
    // The login root as a person configures it by hand: plain text in the settings file.
    std::shared_ptr<Platform::Settings> settingsWithLoginRoot(const QUrl &root)
    {
        const QString path = temporary.filePath(QStringLiteral("Lumora.conf"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[login]\nserviceURL=" + root.toEncoded() + "\n");
        file.close();
        return std::make_shared<Platform::UserDefaultsSettings>(std::make_shared<Platform::UserDefaults>(path));
    }

    // Launches the real program with the callback, as the desktop does for the browser, and
    // waits for it to hand the callback over and end.
    void launchWith(const QUrl &callback)
    {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), temporary.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(LUMORA_PROGRAM), {QString::fromUtf8(callback.toEncoded())});
        ASSERT_TRUE(
            waitUntil([&] { return program.state() == QProcess::NotRunning; }, TestSupport::kChildProcessDeadline));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
    }
};

TEST_F(SignInEndToEnd, TheLoopbackPageSignsInOnceThroughASecondLaunch)
{
    const QUrl root =
        startStandinWithSignInPage({QStringLiteral("--world"), QStringLiteral(LUMORA_TEST_WORLDS "/FirstRun.json")});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(core->mirror.isEmpty()) << "nobody has signed in yet";

    // This process is the running front end: it holds the single instance of the runtime
    // directory the engine's channel is in, and routes callbacks to its browser sign-in.
    Platform::SingleInstance primary(directory.path(), Lumora::Constants::bundleID());
    ASSERT_EQ(primary.claim(std::nullopt), Platform::SingleInstance::Claim::primary);
    auto router = std::make_shared<Quorvantix::AuthCallbackRouter>();
    int received = 0;
    QObject::connect(&primary, &Platform::SingleInstance::urlReceived, router.get(), [&](const QUrl &url) {
        ++received;
        router->handle(url);
    });
    QList<QUrl> opened;
    auto session = std::make_shared<Quorvantix::ExternalBrowserWebAuthSession>(
        router,
        [&opened](const QUrl &url) {
            opened.append(url);
            return true;
        },
        Platform::systemClock());
    Quorvantix::QuorvantixLogin login(Lumora::DriveTargetAssembly::loginConfig(*settingsWithLoginRoot(root)),
                                      Lumora::DriveTargetAssembly::loginFormConfig(), session,
                                      Quorvantix::systemRandomSource());
    QWidget anchor;
    QList<Quorvantix::Result<Quorvantix::LoginCredentials>> outcomes;
    login.asWebAuthenticationLoginFrom(Quorvantix::PresentationContext(&anchor), false, true,
                                       [&outcomes](auto outcome) { outcomes.append(outcome); });
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().adjusted(QUrl::RemoveQuery | QUrl::RemovePath), root.adjusted(QUrl::RemovePath));

    // The person presses "Sign in"; the page sends the browser to the callback address.
    EndToEnd::SignInBrowser browser;
    ASSERT_EQ(browser.open(opened.first()).status, 200);
    const QUrl callback = browser.pressSignIn().location;
    ASSERT_EQ(callback.scheme(), QStringLiteral("lumora"));

    launchWith(callback);
    ASSERT_TRUE(waitUntil([&] { return !outcomes.isEmpty(); }));
    ASSERT_TRUE(outcomes.first().isSuccess());
    const Quorvantix::LoginCredentials credentials = outcomes.first().get();
    EXPECT_EQ(credentials.code, QUrlQuery(callback).queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded));

    // The engine takes the code and its verifier, and the user it signs in reaches the mirror.
    const qint32 userDbId = run(Lumora::LoginJob(container()).login(credentials.code, credentials.verifier));
    ASSERT_TRUE(waitUntil([&] { return std::as_const(core->mirror).find(userDbId) != nullptr; }));
    EXPECT_EQ(std::as_const(core->mirror).find(userDbId)->name, QStringLiteral("Alex Martin"));

    // The same callback again: handed over, and refused; the engine refuses the code too.
    launchWith(callback);
    ASSERT_TRUE(waitUntil([&] { return received == 2; }));
    EXPECT_EQ(outcomes.size(), 1);
    EXPECT_ANY_THROW(run(Lumora::LoginJob(container()).login(credentials.code, credentials.verifier)));
    EXPECT_EQ(core->mirror.size(), 1U);
}

} // namespace
