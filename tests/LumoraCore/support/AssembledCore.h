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

    AssembledCore(const Platform::RuntimeDirectory &directory, const QString &agentName);
    ~AssembledCore();

    // Resolving the session builds the connection manager, which starts connecting.
    Lumora::XPCConnectionProvider &startTransport();

    bool isConnected() const;

    // Waits for the link to the engine and the mirror loaded with it. The retry loops sleep on the
    // clock, so it is moved along while the manager waits; never while the caches load. A signal
    // that arrives before its object's list makes the reconciler rebuild the mirror (one clock
    // move delivers the whole load between its timers), so a rebuild under way is waited for too:
    // the test then reads a settled mirror.
    bool waitForConnection(std::chrono::milliseconds deadline = std::chrono::seconds(15));

    bool loadingCaches() const;

    const Lumora::Synchro *synchro(qint32 dbId) const;

    // How often the reconciler has rebuilt the mirror.
    qsizetype reconciliations() const;

    bool reconciling() const;

    static constexpr quint64 kReconciliationDelayNanoseconds = 1'000'000'000;

    // Declared before the container, so it goes last: once the container has let go of the
    // connection manager, retry loops still sleeping on the clock wake, see it gone and end
    // (a loop left suspended would leak its frames).
    struct ClockOwner {
        std::shared_ptr<Platform::VirtualClock> clock = std::make_shared<Platform::VirtualClock>();
        ~ClockOwner();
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
