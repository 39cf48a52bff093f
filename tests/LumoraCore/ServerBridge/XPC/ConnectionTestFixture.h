/*
 * Gives connection tests a manager they can start, query and observe. startManager() builds it
 * from environment(), attaches the engine session and subscribes to both state publishers. Their
 * values go into the same events list as the conversion cache's clears, so a test can check the
 * order between them. Queries run detached and fill a QueryOutcome, while the test polls with the
 * wait helpers and advances the clock to make retries due.
 */
#pragma once

#include "LumoraCore/ServerBridge/XPC/XPCConnectionManager.h"
#include "LumoraCore/Session/EngineSession.h"
#include "Platform/Async/Spawn.h"
#include "Platform/Async/VirtualClock.h"
#include "Platform/Ipc/IpcTestPeers.h"
#include "support/ConnectionFakes.h"
#include "support/LogCapture.h"
#include "support/TestEnginePeers.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace LumoraTest {

// What one request through the transport came to, filled in when it ends.
struct QueryOutcome {
    // Set last, after success and failure alike, so reply and error are final once it is true.
    bool done = false;
    std::optional<QByteArray> reply;
    std::exception_ptr error;
};

// The request is taken by value and the outcome is shared, so both stay alive while the query is
// suspended. The provider is only referenced and has to outlive the query.
inline QCoro::Task<> sendAndRecord(Lumora::XPCConnectionProvider &provider, QByteArray request,
                                   std::shared_ptr<QueryOutcome> outcome)
{
    try {
        outcome->reply = co_await provider.sendQuery(request);
    } catch (...) {
        // Kept for the test to inspect; the detached task itself then ends normally.
        outcome->error = std::current_exception();
    }
    outcome->done = true;
}

// A private runtime directory with a test agent and engines on real sockets, a container of
// small cache fakes that the engine session works on, a virtual clock for the retry loops, and
// the states the manager publishes.
class ConnectionTest : public ::testing::Test {
protected:
    static constexpr char kAgentName[] = "agent";

    // directory is built from the path of temporary, which therefore has to be declared before it.
    ConnectionTest() : directory(Platform::RuntimeDirectory::prepare(temporary.path() + QStringLiteral("/lumora")))
    {
        using QuorvantixDI::Factory;
        container.store(Factory::of<Lumora::CoherentCache>([this](const auto &, auto &) { return coherentCache; }));
        container.store(Factory::of<Lumora::SettingsCaching>([this](const auto &, auto &) { return settingsCache; }));
        container.store(
            Factory::of<Lumora::VFSConversionCaching>([this](const auto &, auto &) { return conversionCache; }));
        container.store(Factory::of<Lumora::SignalProcessing>([this](const auto &, auto &) { return signalIntake; }));
        conversionCache->onClear = [this] { events.push_back("clear"); };
    }

    ~ConnectionTest() override
    {
        // The manager goes first, while the clock, container and session it works with still
        // exist.
        manager.reset();
        // Lets retry loops still sleeping see that their manager is gone, so none is left hanging.
        clock->advance(Lumora::XPCConnectionManager::kRetryInterval);
        TestSupport::drainEvents();
    }

    Lumora::XPCConnectionManager::Environment environment()
    {
        return {Lumora::BundleInfo(QVariantMap{{Lumora::BundleInfo::kLoginItemAgentMachNameKey, kAgentName}}),
                directory, clock, &container};
    }

    Lumora::XPCConnectionManager &startManager()
    {
        // Starts with nothing scripted by itself: peers and cache outcomes a test relies on are
        // set up before this call.
        manager = std::make_unique<Lumora::XPCConnectionManager>(environment());
        manager->setEngineLinkListener(session);
        // The "gui:" and "agent:" prefixes keep the two connections apart in the shared list.
        subscriptions.push_back(manager->guiConnectionStatePublisher().sink([this](Lumora::XPCConnectionState state) {
            events.push_back(std::string("gui:") + Lumora::toString(state));
        }));
        subscriptions.push_back(manager->loginItemAgentConnectionStatePublisher().sink(
            [this](Lumora::XPCLoginItemAgentConnectionState state) {
                events.push_back(std::string("agent:") + Lumora::toString(state));
            }));
        return *manager;
    }

    std::shared_ptr<QueryOutcome> startQuery(const QByteArray &request)
    {
        // Shared between the test and the detached task, so the task can still write its result if
        // the test has let go of it.
        auto outcome = std::make_shared<QueryOutcome>();
        Platform::runDetached(sendAndRecord(*manager, request, outcome), QStringLiteral("test query"));
        return outcome;
    }

    bool waitUntil(const std::function<bool()> &done) { return IpcTest::waitUntil(done); }
    bool waitForGuiState(Lumora::XPCConnectionState state)
    {
        // Reads the manager's current state, so a state that comes and goes between two polls can
        // be missed; events holds the published sequence.
        return waitUntil([&] { return manager->guiConnectionState() == state; });
    }
    bool waitForAgentState(Lumora::XPCLoginItemAgentConnectionState state)
    {
        return waitUntil([&] { return manager->loginItemAgentConnectionState() == state; });
    }

    QTemporaryDir temporary;
    Platform::RuntimeDirectory directory;
    // Declared before log and session, which are built from it, and so destroyed after them.
    QuorvantixDI::SimpleResolver container;
    LogCapture log{container};
    std::shared_ptr<Platform::VirtualClock> clock = std::make_shared<Platform::VirtualClock>();
    std::shared_ptr<ScriptedCoherentCache> coherentCache = std::make_shared<ScriptedCoherentCache>();
    std::shared_ptr<ScriptedSettingsCache> settingsCache = std::make_shared<ScriptedSettingsCache>();
    std::shared_ptr<RecordingConversionCache> conversionCache = std::make_shared<RecordingConversionCache>();
    std::shared_ptr<RecordingSignalIntake> signalIntake = std::make_shared<RecordingSignalIntake>();
    std::vector<std::string> events;
    std::vector<Platform::Cancellable> subscriptions;
    std::shared_ptr<Lumora::EngineSession> session = std::make_shared<Lumora::EngineSession>(&container);
    std::unique_ptr<Lumora::XPCConnectionManager> manager;
};

} // namespace LumoraTest
