/*
 * Plays a complete browser sign-in across two processes. The test claims the single instance,
 * starts a login whose browser is a lambda that records the address, and then launches the real
 * program with a callback carrying the recorded state. The callback travels from the launched
 * program to the instance held here, on to the router and the waiting session, and ends as a login
 * outcome. The instance must be claimed and the runtime directory passed on before the launch, or
 * the program would not find this process. A second launch shows that a repeated callback arrives
 * but yields no further outcome.
 */
#include "LumoraCore/Constants/Constants.h"
#include "Platform/Async/Clock.h"
#include "Platform/Ipc/RuntimeDirectory.h"
#include "Platform/Process/SingleInstance.h"
#include "QuorvantixLogin/LoginConfig.h"
#include "QuorvantixLogin/Pkce/PkceCodes.h"
#include "QuorvantixLogin/Pkce/RandomSource.h"
#include "QuorvantixLogin/QuorvantixLogin.h"
#include "QuorvantixLogin/WebAuth/AuthCallbackRouter.h"
#include "QuorvantixLogin/WebAuth/CallbackQuery.h"
#include "QuorvantixLogin/WebAuth/ExternalBrowserWebAuthSession.h"
#include "support/TestSupport.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Every request for random bytes gets `count` copies of the next fill character.
struct FillingRandomSource final : Quorvantix::RandomSource {
    // The index wraps round the two characters: the first request gets 'v', the second 's', the
    // third 'v' again. The verifier expected at the end of the test relies on this order.
    QByteArray bytes(qsizetype count) override { return QByteArray(count, fills.at(next++ % fills.size())); }
    QByteArray fills = "vs";
    qsizetype next = 0;
};

// This test process plays the running front end: it holds the single instance in a private
// runtime directory and waits for a sign-in callback. The real program, launched the way the
// browser launches it, must hand the callback over and end.
TEST(LoginCallbackForwarding, ALaunchedCallbackCompletesThePendingSignInOnce)
{
    QTemporaryDir xdgRuntime;
    ASSERT_TRUE(xdgRuntime.isValid());
    // The launched program is given the same base directory through its environment, so both sides
    // arrive at the same place.
    const QString runtimeDir = Platform::RuntimeDirectory::defaultPath(xdgRuntime.path());
    Platform::SingleInstance primary(runtimeDir, Lumora::Constants::bundleID());
    ASSERT_EQ(primary.claim(std::nullopt), Platform::SingleInstance::Claim::primary);

    auto router = std::make_shared<Quorvantix::AuthCallbackRouter>();
    int received = 0;
    // Counts before handing over, so a callback the router refuses is counted too. The router is
    // the context object, which ends the connection when it is destroyed.
    QObject::connect(&primary, &Platform::SingleInstance::urlReceived, router.get(), [&](const QUrl &url) {
        ++received;
        router->handle(url);
    });
    QList<QUrl> opened;
    auto session = std::make_shared<Quorvantix::ExternalBrowserWebAuthSession>(
        router,
        [&opened](const QUrl &url) {
            // Stands in for the browser: it keeps the address and reports that opening worked.
            opened.append(url);
            return true;
        },
        Platform::systemClock());
    auto random = std::make_shared<FillingRandomSource>();
    Quorvantix::QuorvantixLogin login(
        Quorvantix::LoginConfig(QStringLiteral("client"), QUrl(QStringLiteral("https://login.example/")),
                                QStringLiteral("lumora://auth-desktop"), Quorvantix::ResponseType::code, std::nullopt,
                                QStringLiteral("SHA-256"), QStringLiteral("S256")),
        Quorvantix::LoginFormConfig(true), session, random);
    QWidget anchor;
    QList<Quorvantix::Result<Quorvantix::LoginCredentials>> outcomes;
    login.asWebAuthenticationLoginFrom(Quorvantix::PresentationContext(&anchor), false, true,
                                       [&outcomes](auto outcome) { outcomes.append(outcome); });
    // Checked without waiting, so the login has to open the address before the call above returns.
    ASSERT_EQ(opened.size(), 1);
    // The state is made up by the login itself, so the callback can only carry the right one if it
    // is read back from the opened address.
    const QString state = QUrlQuery(opened.first()).queryItemValue(QStringLiteral("state"));
    ASSERT_FALSE(state.isEmpty());

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), xdgRuntime.path());
    // Lets the program start on a machine without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    const QString callback = QStringLiteral("lumora://auth-desktop?code=granted&state=") + state;
    program.start(QStringLiteral(LUMORA_PROGRAM), {callback});
    // Waits while events keep being handled here, because this process is also the one that has to
    // receive the callback.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return program.state() == QProcess::NotRunning; },
                                       TestSupport::kChildProcessDeadline));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);

    ASSERT_TRUE(TestSupport::waitUntil([&] { return !outcomes.isEmpty(); }));
    // A second delivery of the same callback is refused.
    program.start(QStringLiteral(LUMORA_PROGRAM), {callback});
    ASSERT_TRUE(TestSupport::waitUntil([&] { return program.state() == QProcess::NotRunning; },
                                       TestSupport::kChildProcessDeadline));
    EXPECT_EQ(program.exitCode(), 0);
    // The second arrival is awaited before the outcomes are counted; otherwise a single outcome
    // could just mean that the callback was still on its way.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return received == 2; }));

    ASSERT_EQ(outcomes.size(), 1);
    ASSERT_TRUE(outcomes.first().isSuccess());
    EXPECT_EQ(outcomes.first().get().code, QStringLiteral("granted"));
    EXPECT_EQ(outcomes.first().get().verifier,
              Quorvantix::PkceCodes::codeVerifier(QByteArray(Quorvantix::PkceCodes::kVerifierBytes, 'v')));
}

} // namespace
