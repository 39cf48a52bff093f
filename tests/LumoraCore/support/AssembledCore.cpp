/*
 * Fills a container with the application's factories, adds the test's own on top, and then follows
 * the published users tree in mirror. After startTransport, waitForConnection drives the virtual
 * clock until the link is up and no load or rebuild is running. Whether one is running is worked
 * out from the captured log, by comparing how many were started with how many ended. Teardown lets
 * go of the connection and then advances the clock, so that sleeping loops can finish.
 */
#include "support/AssembledCore.h"

namespace LumoraTest {

AssembledCore::AssembledCore(const Platform::RuntimeDirectory &directory, const QString &agentName)
{
    using namespace Lumora;
    using QuorvantixDI::Factory;
    TargetAssembly assembly(container);
    registerFactoriesInDI(assembly.getCommonServices(false), container);
    registerFactoriesInDI(assembly.getSignalHandlingServices(), container);
    log = std::make_unique<LogCapture>(container);
    // The lambda holds a share of the same object as the member, so a test can inspect what the
    // core sent to it. The next two work alike.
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
    // The callback writes to mirror through this. The subscription is the last member declared, so
    // it is destroyed first, while mirror still exists.
    subscription = container.resolve<CoherentCacheObservable>()->usersPublisher().sink(
        [this](const Users &users) { mirror = users; });
}

AssembledCore::~AssembledCore()
{
    // Only this object's shares are dropped here. The container still exists at this point, which
    // is why ClockOwner advances the clock once more after it.
    session.reset();
    transport.reset();
    // Lets retry loops still sleeping see that their manager is gone.
    clock->advance(Lumora::XPCConnectionManager::kRetryInterval);
    TestSupport::drainEvents();
}

AssembledCore::ClockOwner::~ClockOwner()
{
    clock->advance(Lumora::XPCConnectionManager::kRetryInterval);
    TestSupport::drainEvents();
}

Lumora::XPCConnectionProvider &AssembledCore::startTransport()
{
    session = container.resolve<Lumora::EngineSession>();
    transport = container.resolve<Lumora::XPCConnectionProvider>();
    return *transport;
}

bool AssembledCore::isConnected() const
{
    // Before startTransport there is no transport, and the answer is false.
    return transport && transport->guiConnectionState() == Lumora::XPCConnectionState::connected;
}

bool AssembledCore::waitForConnection(std::chrono::milliseconds deadline)
{
    return IpcTest::waitUntil(
        [&] {
            // Asked before the connection state: a link that is up does not count while a load or
            // rebuild is under way, and the clock stands still meanwhile.
            if (loadingCaches() || reconciling())
                return false;
            if (isConnected())
                return true;
            clock->advance(std::chrono::seconds(1));
            return false;
        },
        deadline);
}

bool AssembledCore::loadingCaches() const
{
    using namespace Lumora::XPCLog;
    // Completed, failed and discarded loads all count as ended. With two started and one
    // completed, 2 > 1 means loading; once the second fails, 2 > 2 is false.
    const qsizetype ended = log->messagesStartingWith(QString::fromLatin1(kCacheInitializationCompleted)).size() +
                            log->messagesStartingWith(QString::fromLatin1(kCacheInitializationFailed)).size() +
                            log->count(QString::fromLatin1(kCacheInitializationDiscarded));
    return log->count(QString::fromLatin1(kCacheInitializationStarted)) > ended;
}

const Lumora::Synchro *AssembledCore::synchro(qint32 dbId) const
{
    // The pointer leads into mirror, so it must not be kept past the next published tree, which
    // overwrites mirror.
    const auto path = Lumora::UsersTree::findSynchro(mirror, dbId);
    return path ? &Lumora::UsersTree::at(mirror, *path) : nullptr;
}

qsizetype AssembledCore::reconciliations() const
{
    return log->messagesStartingWith(QString::fromLatin1(Lumora::CacheReconciler::kCompleted)).size();
}

bool AssembledCore::reconciling() const
{
    // A failed rebuild ends the waiting too, but reconciliations() does not count it.
    const qsizetype ended =
        reconciliations() + log->messagesStartingWith(QString::fromLatin1(Lumora::CacheReconciler::kFailed)).size();
    return log->count(QString::fromLatin1(Lumora::CacheReconciler::kStarted)) > ended;
}

} // namespace LumoraTest
