// lumora-engine-standin: plays the login-item agent and the synchronisation engine on the IPC
// channel, answering from an in-memory world, so that the front end can run and be tested
// without the real engine.
#include "LumoraCore/Constants/BundleInfo.h"
#include "LumoraCore/Constants/Constants.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/SignalNum.h"
#include "Platform/Ipc/EngineLock.h"
#include "Platform/Ipc/IpcError.h"
#include "Platform/Ipc/RuntimeDirectory.h"
#include "Platform/Process/DesktopEntryLocator.h"
#include "tools/EngineStandin/StandinAgent.h"
#include "tools/EngineStandin/StandinEngine.h"
#include "tools/EngineStandin/StandinLog.h"
#include "tools/EngineStandin/StandinSignInServer.h"
#include "tools/EngineStandin/StandinWorldFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

constexpr char kEngineBundleIdentifier[] = "com.quorvantix.drive.desktopclient";
constexpr char kDemoWorld[] = "demo";
// Where the worlds' folders go unless --sync-root says otherwise: beside the sockets.
constexpr char kDefaultSyncRoot[] = "sync-root";
// Ten retries 50 ms apart, after a first attempt without a wait: a lock that stays taken is
// reported after about half a second.
constexpr int kLockAttempts = 10;
constexpr unsigned long kLockRetryMs = 50;
constexpr auto kShowSettingsSignal = static_cast<qint32>(Lumora::SignalNum::UTILITY_SHOW_SETTINGS);
constexpr auto kShowSynthesisSignal = static_cast<qint32>(Lumora::SignalNum::UTILITY_SHOW_SYNTHESIS);

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

// Written whole or not at all, so that a reader never takes half an address.
void writeFile(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    // Any failure before commit() leaves the file at the path as it was, since QSaveFile writes to
    // a temporary file and replaces the target only on commit. A short write counts as a failure
    // as well.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

// Gives back the exit code, so that main() can report and leave in one statement.
int fail(const QString &why)
{
    std::fprintf(stderr, "lumora-engine-standin: %s\n", qPrintable(why));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt needs this call when resources are linked in from a static library. It comes before the
    // options because the help of --world already reads the built-in folder, and it must stand
    // outside any namespace.
    Q_INIT_RESOURCE(DemoWorld);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lumora-engine-standin"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stands in for the synchronisation engine and its agent."));
    parser.addHelpOption();
    const QCommandLineOption runtimeDir(QStringLiteral("runtime-dir"),
                                        QStringLiteral("The private directory of the channel's sockets."),
                                        QStringLiteral("dir"), Platform::RuntimeDirectory::defaultPath());
    const QCommandLineOption agentName(QStringLiteral("agent-name"), QStringLiteral("The agent's service name."),
                                       QStringLiteral("name"));
    const QCommandLineOption world(
        QStringLiteral("world"),
        QStringLiteral("The world to start from: a built-in one by name (%1) or a JSON file; a file with "
                       "\"basedOn\" names only what differs from the world it is based on.")
            .arg(LumoraStandin::StandinWorldFile::builtInNames().join(QStringLiteral(", "))),
        QStringLiteral("name|file"), QString::fromLatin1(kDemoWorld));
    const QCommandLineOption syncRoot(QStringLiteral("sync-root"),
                                      QStringLiteral("The folder the worlds' relative synchronisation folders are "
                                                     "created in (default: sync-root in the runtime directory)."),
                                      QStringLiteral("dir"));
    const QCommandLineOption signInPage(
        QStringLiteral("sign-in-page"),
        QStringLiteral("Serve the sign-in page on 127.0.0.1 and write its login root address to the file."),
        QStringLiteral("file"));
    const QCommandLineOption faults(
        QStringLiteral("faults"),
        QStringLiteral("A fault script (JSON): per request number or \"*\", delayMs, noReply, "
                       "code, cause, malformed, empty, missingParams, drop, crash, "
                       "push (signals sent after the answer), times; registerDelayMs, "
                       "dropAfterMs, crashAfterMs, agentDropAfterMs; signals of kind malformed, "
                       "unknown or burst, or scripted as {signal, params, afterMs}."),
        QStringLiteral("file"));
    const QCommandLineOption activity(QStringLiteral("activity-interval"),
                                      QStringLiteral("Milliseconds between demo progress signals; 0: none."),
                                      QStringLiteral("ms"), QStringLiteral("2000"));
    const QCommandLineOption activityRows(QStringLiteral("activity-rows"),
                                          QStringLiteral("Activity items of the first synchronisation a front end "
                                                         "gets with the synchronisations' list."),
                                          QStringLiteral("count"), QStringLiteral("0"));
    const QCommandLineOption frontEnd(QStringLiteral("front-end"),
                                      QStringLiteral("The front end to start after a hand-off, instead of the "
                                                     "program of its desktop entry."),
                                      QStringLiteral("program"));
    const QCommandLineOption synthesis(QStringLiteral("synthesis"),
                                       QStringLiteral("Hand-off: start the front end and show its synthesis."));
    const QCommandLineOption settings(QStringLiteral("settings"),
                                      QStringLiteral("Hand-off: start the front end and show its settings."));
    parser.addOptions({runtimeDir, agentName, world, syncRoot, signInPage, faults, activity, activityRows, frontEnd,
                       synthesis, settings});
    // Leaves the program by itself for --help or an unknown option, so nothing below has been
    // created by then.
    parser.process(app);

    // The world, the fault script and the address file are all read or written in here; an
    // exception from any of them becomes one line on stderr and exit code 1.
    try {
        const auto directory = Platform::RuntimeDirectory::prepare(parser.value(runtimeDir));
        // A front end testing whether the engine runs holds the lock shared for a moment: try
        // a few times before concluding that another engine has it.
        const QString lockPath = directory.lockPath(QString::fromLatin1(kEngineBundleIdentifier));
        // Declared at the top of the block so that it outlives the agent, the engine and the event
        // loop.
        auto lock = Platform::EngineLock::acquire(lockPath);
        for (int attempt = 0; !lock && attempt < kLockAttempts; ++attempt) {
            QThread::msleep(kLockRetryMs);
            lock = Platform::EngineLock::acquire(lockPath);
        }
        if (!lock)
            return fail(QStringLiteral("an engine is already running in %1").arg(directory.path()));

        // The option wins over the bundle's own entry. A missing entry becomes an empty string, so
        // that it and an empty --agent-name are refused by the same test.
        const QString service = parser.isSet(agentName)
                                    ? parser.value(agentName)
                                    : Lumora::BundleInfo::main()
                                          .string(QString::fromUtf8(Lumora::BundleInfo::kLoginItemAgentMachNameKey))
                                          .value_or(QString());
        if (service.isEmpty())
            return fail(QStringLiteral("no agent service name"));

        LumoraStandin::StandinWorld standinWorld(
            LumoraStandin::StandinWorldFile::load(parser.value(world)),
            LumoraStandin::StandinSyncRoot(parser.isSet(syncRoot) ? parser.value(syncRoot)
                                                                  : directory.path() + QLatin1Char('/') +
                                                                        QLatin1String(kDefaultSyncRoot)));
        // Has to happen before the world is moved into the engine below. Text that is no number
        // reads as 0 rows.
        standinWorld.seedActivity(parser.value(activityRows).toLongLong());
        // A person signs in on the page; the engine then takes the page's code, once.
        std::optional<LumoraStandin::StandinSignIn> signIn;
        // Both are declared outside the condition because the event loop still needs them. The
        // server is built on the sign-in object and comes after it, so it is destroyed first.
        std::optional<LumoraStandin::StandinSignInServer> signInServer;
        if (parser.isSet(signInPage)) {
            signIn.emplace(standinWorld.signInUser().value(QStringLiteral("userId")).toInteger());
            signInServer.emplace(*signIn);
            // The callback refers to signIn and travels with the world into the engine. That holds
            // because the engine is declared later and so is gone before signIn is.
            standinWorld.requireSignIn(
                [&signIn](const QString &code, const QString &verifier) { return signIn->redeem(code, verifier); });
            // Written only once the server exists, as the address comes from it.
            writeFile(parser.value(signInPage), signInServer->rootUrl().toEncoded() + '\n');
        }
        // Without --faults an empty script is used, so the code below needs no separate case.
        auto faultScript = parser.isSet(faults) ? LumoraStandin::FaultScript::fromJson(readFile(parser.value(faults)))
                                                : LumoraStandin::FaultScript{};
        // Both delays are copied out here because the script is moved into the engine before the
        // timers are set.
        const qint64 registerDelay = faultScript.registerDelayMs;
        const std::optional<qint64> agentDropAfter = faultScript.agentDropAfterMs;

        LumoraStandin::StandinEngine::Options options;
        // Text that is no number reads as 0, which the option defines as no signals.
        options.activityIntervalMs = parser.value(activity).toLongLong();
        // With both options given, --synthesis wins. With neither, greetingSignal stays unset and
        // no front end is started.
        if (parser.isSet(synthesis))
            options.greetingSignal = kShowSynthesisSignal;
        else if (parser.isSet(settings))
            options.greetingSignal = kShowSettingsSignal;

        // The endpoint carries the process id, so a front end reaches a restarted engine only
        // through the agent.
        const QString endpoint = QStringLiteral("engine-gui-%1").arg(::getpid());
        // The agent comes before the engine, and both before the timers that refer to the agent.
        // On the way out they are destroyed in reverse order, after app.exec() has returned, when
        // the timers can no longer fire.
        LumoraStandin::StandinAgent agent(directory.socketPath(service));
        LumoraStandin::StandinEngine engine(directory.socketPath(endpoint), std::move(standinWorld),
                                            std::move(faultScript), options);
        QObject::connect(&engine, &LumoraStandin::StandinEngine::quitRequested, &app, &QCoreApplication::quit);
        // Even with a delay of 0 this runs only once the event loop turns, when the engine has
        // long been built. A longer delay lets a front end find the agent before it knows any
        // engine.
        QTimer::singleShot(static_cast<int>(registerDelay), &app,
                           [&agent, endpoint] { agent.setServerGuiEndpoint(endpoint); });
        if (agentDropAfter)
            QTimer::singleShot(static_cast<int>(*agentDropAfter), &app, [&agent] { agent.dropLinks(); });

        // Only a hand-off starts a front end. --front-end is taken as it is, without a look at the
        // desktop entries.
        if (options.greetingSignal) {
            const std::optional<QString> program =
                parser.isSet(frontEnd)
                    ? std::optional<QString>(parser.value(frontEnd))
                    : Platform::DesktopEntryLocator::program(Lumora::Constants::bundleID(),
                                                             Platform::DesktopEntryLocator::applicationFolders());
            // Neither case ends the engine: it goes on running, and a front end can still be
            // started by hand.
            if (!program)
                qCWarning(standinLog) << "no desktop entry for the front end; not starting it";
            else if (!QProcess::startDetached(*program, {}))
                qCWarning(standinLog) << "could not start the front end" << *program;
        }
        qCInfo(standinLog) << "ready in" << directory.path();
        return app.exec();
    } catch (const std::exception &error) {
        // The messages thrown here were built with toStdString(), which gives UTF-8, so paths with
        // other letters come through whole.
        return fail(QString::fromUtf8(error.what()));
    }
}
