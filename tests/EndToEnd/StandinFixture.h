#pragma once

#include "LumoraCore/ServerBridge/XPC/XPCConnectionManager.h"
#include "Platform/Async/Spawn.h"
#include "Platform/Async/VirtualClock.h"
#include "Platform/Ipc/EngineLock.h"
#include "Platform/Ipc/RuntimeDirectory.h"
#include "support/ConnectionFakes.h"
#include "support/LogCapture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace EndToEnd {

inline bool waitUntil(const std::function<bool()> &done, std::chrono::milliseconds deadline = std::chrono::seconds(15))
{
    QDeadlineTimer timer(deadline);
    while (!done() && !timer.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    return done();
}

struct QueryOutcome {
    bool done = false;
    std::optional<QByteArray> reply;
    std::exception_ptr error;

    QJsonObject json() const { return reply ? QJsonDocument::fromJson(*reply).object() : QJsonObject(); }
};

inline QCoro::Task<> sendAndRecord(Lumora::XPCConnectionProvider &provider, QByteArray request,
                                   std::shared_ptr<QueryOutcome> outcome)
{
    try {
        outcome->reply = co_await provider.sendQuery(request);
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->done = true;
}

// A stand-in process on a private runtime directory, and the real connection manager in front
// of it, with small cache fakes and a virtual clock for the manager's retry loops.
class StandinTest : public ::testing::Test {
protected:
    static constexpr char kAgentName[] = "agent";
    static constexpr char kEngineLock[] = "com.quorvantix.drive.desktopclient";

    StandinTest() : directory(Platform::RuntimeDirectory::prepare(temporary.path() + QStringLiteral("/lumora")))
    {
        using QuorvantixDI::Factory;
        container.store(Factory::of<Lumora::CoherentCache>([this](const auto &, auto &) { return coherentCache; }));
        container.store(Factory::of<Lumora::SettingsCaching>([this](const auto &, auto &) { return settingsCache; }));
        container.store(
            Factory::of<Lumora::VFSConversionCaching>([this](const auto &, auto &) { return conversionCache; }));
        container.store(Factory::of<Lumora::SignalProcessing>([this](const auto &, auto &) { return signalIntake; }));
    }

    ~StandinTest() override
    {
        manager.reset();
        clock->advance(Lumora::XPCConnectionManager::kRetryInterval);
        TestSupport::drainEvents();
        for (auto &process : processes) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(5000);
            }
        }
    }

    // Starts a stand-in with the given fault script (none when empty) and waits until it holds
    // the engine's lock.
    QProcess &startStandin(const QByteArray &faults = {}, QStringList extra = {})
    {
        QStringList arguments{QStringLiteral("--runtime-dir"), directory.path(), QStringLiteral("--agent-name"),
                              QString::fromLatin1(kAgentName), QStringLiteral("--activity-interval"),
                              QStringLiteral("0")};
        if (!faults.isEmpty()) {
            const QString path = temporary.filePath(QStringLiteral("faults-%1.json").arg(processes.size()));
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(faults);
            file.close();
            arguments << QStringLiteral("--faults") << path;
        }
        arguments << extra;
        // A crashed stand-in leaves its socket file behind.
        QFile::remove(directory.socketPath(QString::fromLatin1(kAgentName)));
        auto process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QStringLiteral(LUMORA_ENGINE_STANDIN), arguments);
        EXPECT_TRUE(process->waitForStarted(5000));
        // The agent's socket appears once the lock is taken and the stand-in listens. (Polling the
        // lock instead would take it shared, now and then, just as the stand-in tries for it.)
        EXPECT_TRUE(waitUntil([&] { return QFile::exists(directory.socketPath(QString::fromLatin1(kAgentName))); }));
        EXPECT_TRUE(Platform::EngineLock::isHeld(lockPath()));
        processes.push_back(std::move(process));
        return *processes.back();
    }

    QString lockPath() const { return directory.lockPath(QString::fromLatin1(kEngineLock)); }

    Lumora::XPCConnectionManager &startManager()
    {
        manager = std::make_unique<Lumora::XPCConnectionManager>(Lumora::XPCConnectionManager::Environment{
            Lumora::BundleInfo(QVariantMap{{Lumora::BundleInfo::kLoginItemAgentMachNameKey, kAgentName}}), directory,
            clock, &container});
        return *manager;
    }

    // Waits for the front end's link to the engine, moving the retry loops' clock along.
    bool waitForConnection()
    {
        return waitUntil([&] {
            if (manager->guiConnectionState() == Lumora::XPCConnectionState::connected)
                return true;
            clock->advance(std::chrono::seconds(1));
            return false;
        });
    }

    std::shared_ptr<QueryOutcome> startQuery(qint32 num, const QJsonObject &params = {})
    {
        const QJsonObject request{{QStringLiteral("id"), ++lastId}, {QStringLiteral("num"), num},
                                  {QStringLiteral("params"), params}};
        auto outcome = std::make_shared<QueryOutcome>();
        Platform::runDetached(sendAndRecord(*manager, QJsonDocument(request).toJson(QJsonDocument::Compact), outcome),
                              QStringLiteral("end-to-end query"));
        return outcome;
    }

    // Sends one request and waits for its end.
    std::shared_ptr<QueryOutcome> query(qint32 num, const QJsonObject &params = {})
    {
        auto outcome = startQuery(num, params);
        EXPECT_TRUE(waitUntil([&] { return outcome->done; })) << "request " << num << " never ended";
        return outcome;
    }

    // The signals received so far, decoded.
    std::vector<QJsonObject> receivedSignals() const
    {
        std::vector<QJsonObject> decoded;
        for (const QByteArray &data : signalIntake->received)
            decoded.push_back(QJsonDocument::fromJson(data).object());
        return decoded;
    }
    bool waitForSignal(qint32 num, const std::function<bool(const QJsonObject &)> &matches = {})
    {
        return waitUntil([&] {
            for (const QJsonObject &signal : receivedSignals()) {
                if (signal.value(QStringLiteral("num")).toInt() == num &&
                    (!matches || matches(signal.value(QStringLiteral("params")).toObject())))
                    return true;
            }
            return false;
        });
    }

    QTemporaryDir temporary;
    Platform::RuntimeDirectory directory;
    QuorvantixDI::SimpleResolver container;
    LumoraTest::LogCapture log{container};
    std::shared_ptr<Platform::VirtualClock> clock = std::make_shared<Platform::VirtualClock>();
    std::shared_ptr<LumoraTest::ScriptedCoherentCache> coherentCache =
        std::make_shared<LumoraTest::ScriptedCoherentCache>();
    std::shared_ptr<LumoraTest::ScriptedSettingsCache> settingsCache =
        std::make_shared<LumoraTest::ScriptedSettingsCache>();
    std::shared_ptr<LumoraTest::RecordingConversionCache> conversionCache =
        std::make_shared<LumoraTest::RecordingConversionCache>();
    std::shared_ptr<LumoraTest::RecordingSignalIntake> signalIntake =
        std::make_shared<LumoraTest::RecordingSignalIntake>();
    std::unique_ptr<Lumora::XPCConnectionManager> manager;
    std::vector<std::unique_ptr<QProcess>> processes;
    qint32 lastId = 0;
};

} // namespace EndToEnd
