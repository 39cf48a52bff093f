/*
 * Turns the cache's node contexts of one synchronisation into display rows and gives SynchroSwitch
 * its reset, read and change functions. The read and the changes share uiContexts, which keeps the
 * order of the contexts it receives. Only the changes are throttled; the read after a switch is
 * published as soon as it arrives, if that switch is still the current one.
 */
#include "Lumora/Observers/UISynchroNodesObserver.h"

#include "LumoraCore/ServerBridge/Cache/Observation/UsersObservation.h"

namespace Lumora {

namespace {

QList<UISynchroNodeContext> uiContexts(const SynchroNodeContexts &contexts, QuorvantixDI::SimpleResolvable &container)
{
    QList<UISynchroNodeContext> rows;
    rows.reserve(contexts.size());
    for (const auto &context : contexts)
        rows.append(UISynchroNodeContext(context, container));
    return rows;
}

// The container is held by reference here and in the lambdas below, so it must outlive the
// observer and a read still in progress.
QCoro::Task<QList<UISynchroNodeContext>> fetchNodes(std::shared_ptr<CoherentCache> cache, qint32 syncDbId,
                                                    QuorvantixDI::SimpleResolvable &container)
{
    const QList<SynchroNodeContext> contexts = co_await cache->getSynchroNodeContexts(syncDbId);
    co_return uiContexts(contexts, container);
}

} // namespace

UISynchroNodesObserver::UISynchroNodesObserver(std::shared_ptr<CoherentCache> cache,
                                               std::shared_ptr<UsersObservation> users,
                                               std::shared_ptr<Platform::Clock> clock,
                                               QuorvantixDI::SimpleResolvable &container)
    : m_switch({},
               {
                   .reset = [](qint32) { return QList<UISynchroNodeContext>(); },
                   .fetch = [cache, &container](qint32 syncDbId) { return fetchNodes(cache, syncDbId, container); },
                   .changes =
                       [users, clock, &container](qint32 syncDbId) {
                           // The throttle stands before the map, so lists it drops are never
                           // converted. removeDuplicates stands after the map because it has to
                           // compare finished rows: two context lists that differ only in
                           // something the rows do not show count as equal.
                           return users->synchroNodesPublisher(syncDbId)
                               .throttle(kThrottleInterval, clock, true)
                               .map([&container](const SynchroNodeContexts &contexts) {
                                   return uiContexts(contexts, container);
                               })
                               .removeDuplicates();
                       },
               },
               QStringLiteral("UISynchroNodesObserver.observeSynchro"))
{
}

} // namespace Lumora
