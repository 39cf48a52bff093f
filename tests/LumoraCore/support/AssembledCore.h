#pragma once

#include "LumoraCore/ServerBridge/Cache/CacheReconciler.h"
#include "LumoraCore/ServerBridge/Cache/ServerCoherentCache.h"
#include "LumoraCore/ServerBridge/Cache/UsersTree.h"
#include "LumoraCore/ServerBridge/XPC/XPCConnectionManager.h"
#include "LumoraCore/ServerBridge/XPC/XPCLogMessages.h"
#include "LumoraCore/Session/EngineSession.h"
#include "LumoraCore/TargetAssembly.h"
#include "Platform/Async/VirtualClock.h"
#include "Platform/Ipc/IpcTestPeers.h"
#include "support/LogCapture.h"
#include "support/RecordingNotificationCenter.h"
#include "support/RecordingReporters.h"
#include "support/TemporarySettings.h"
#include "support/TestSupport.h"

namespace LumoraTest {

// The core assembled by its own records, as the application assembles it, with what a test
// swaps: the log, the reporting client, the desktop's notification centre, the clock (of the
// connection's retry loops and of the reconciler), the settings file, and where the transport
// finds the agent. The
// users tree the coherent cache publishes is kept in mirror.
class AssembledCore {
public:
    using Users = Lumora::ServerCoherentCache::Users;

    AssembledCore(const Platform::RuntimeDirectory &directory, const QString &agentName)
    {
        using namespace Lumora;
        using QuorvantixDI::Factory;
        TargetAssembly assembly(container);
        registerFactoriesInDI(assembly.getCommonServices(false), container);
        registerFactoriesInDI(assembly.getSignalHandlingServices(), container);
        log = std::make_unique<LogCapture>(container);
        container.store(Factory::of<Platform::ErrorReportingClient>([c = client](const auto &, auto &) { return c; }));
        container.store(
            Factory::of<Platform::UserNotificationCenter>([c = notifications](const auto &, auto &) { return c; }));
        container.store(Factory::of<Platform::Clock>([c = clock](const auto &, auto &) { return c; }));
        settings.registerIn(container);
        // The transport as the application's, but reaching the agent in the test's directory; its
        // clock is the container's.
        container.store(Factory::of<XPCConnectionProvider>([directory, agentName](const auto &, auto &resolver) {
            return std::make_shared<XPCConnectionManager>(XPCConnectionManager::Environment{
                BundleInfo(QVariantMap{{BundleInfo::kLoginItemAgentMachNameKey, agentName}}), directory, nullptr,
                &resolver});
        }));
        cache = std::dynamic_pointer_cast<ServerCoherentCache>(container.resolve<CoherentCache>());
        subscription = container.resolve<CoherentCacheObservable>()->usersPublisher().sink(
            [this](const Users &users) { mirror = users; });
    }

    ~AssembledCore()
    {
        session.reset();
        transport.reset();
        // Lets retry loops still sleeping see that their manager is gone.
        clock->advance(Lumora::XPCConnectionManager::kRetryInterval);
        TestSupport::drainEvents();
    }

    // Resolving the session builds the connection manager, which starts connecting.
    Lumora::XPCConnectionProvider &startTransport()
    {
        session = container.resolve<Lumora::EngineSession>();
        transport = container.resolve<Lumora::XPCConnectionProvider>();
        return *transport;
    }

    bool isConnected() const
    {
        return transport && transport->guiConnectionState() == Lumora::XPCConnectionState::connected;
    }

    // Waits for the link to the engine and the mirror loaded with it. The retry loops sleep on the
    // clock, so it is moved along while the manager waits; never while the caches load. A signal
    // that arrives before its object's list makes the reconciler rebuild the mirror (one clock
    // move delivers the whole load between its timers), so a rebuild under way is waited for too:
    // the test then reads a settled mirror.
    bool waitForConnection(std::chrono::milliseconds deadline = std::chrono::seconds(15))
    {
        return IpcTest::waitUntil(
            [&] {
                if (loadingCaches() || reconciling())
                    return false;
                if (isConnected())
                    return true;
                clock->advance(std::chrono::seconds(1));
                return false;
            },
            deadline);
    }

    bool loadingCaches() const
    {
        using namespace Lumora::XPCLog;
        const qsizetype ended = log->messagesStartingWith(QString::fromLatin1(kCacheInitializationCompleted)).size() +
                                log->messagesStartingWith(QString::fromLatin1(kCacheInitializationFailed)).size() +
                                log->count(QString::fromLatin1(kCacheInitializationDiscarded));
        return log->count(QString::fromLatin1(kCacheInitializationStarted)) > ended;
    }

    const Lumora::Synchro *synchro(qint32 dbId) const
    {
        const auto path = Lumora::UsersTree::findSynchro(mirror, dbId);
        return path ? &Lumora::UsersTree::at(mirror, *path) : nullptr;
    }

    // How often the reconciler has rebuilt the mirror.
    qsizetype reconciliations() const
    {
        return log->messagesStartingWith(QString::fromLatin1(Lumora::CacheReconciler::kCompleted)).size();
    }

    bool reconciling() const
    {
        const qsizetype ended =
            reconciliations() + log->messagesStartingWith(QString::fromLatin1(Lumora::CacheReconciler::kFailed)).size();
        return log->count(QString::fromLatin1(Lumora::CacheReconciler::kStarted)) > ended;
    }

    static constexpr quint64 kReconciliationDelayNanoseconds = 1'000'000'000;

    // Declared before the container, so it goes last: once the container has let go of the
    // connection manager, retry loops still sleeping on the clock wake, see it gone and end
    // (a loop left suspended would leak its frames).
    struct ClockOwner {
        std::shared_ptr<Platform::VirtualClock> clock = std::make_shared<Platform::VirtualClock>();
        ~ClockOwner()
        {
            clock->advance(Lumora::XPCConnectionManager::kRetryInterval);
            TestSupport::drainEvents();
        }
    } clockOwner;

    QuorvantixDI::SimpleResolver container;
    TemporarySettings settings;
    std::unique_ptr<LogCapture> log;
    std::shared_ptr<Platform::VirtualClock> clock = clockOwner.clock;
    std::shared_ptr<RecordingErrorReportingClient> client = std::make_shared<RecordingErrorReportingClient>();
    std::shared_ptr<RecordingNotificationCenter> notifications = std::make_shared<RecordingNotificationCenter>();
    std::shared_ptr<Lumora::ServerCoherentCache> cache;
    std::shared_ptr<Lumora::EngineSession> session;
    std::shared_ptr<Lumora::XPCConnectionProvider> transport;
    Users mirror;
    Platform::Cancellable subscription;
};

} // namespace LumoraTest
