/*
 * Derives the display state of one synchronisation from its cache record and supplies the reset,
 * read and change functions that SynchroSwitch runs. The read and the changes both go through
 * UISynchroState::fromSynchro, so they follow the same rules.
 */
#include "Lumora/Observers/UISynchroStateObserver.h"

#include "LumoraCore/ServerBridge/Cache/Observation/UsersObservation.h"

namespace Lumora {

namespace {

QCoro::Task<UISynchroState> fetchState(std::shared_ptr<CoherentCache> cache, qint32 syncDbId,
                                       QuorvantixDI::SimpleResolvable &container)
{
    const std::optional<Synchro> synchro = co_await cache->getSynchro(syncDbId);
    // The optional is passed on as it is, together with the id, so a synchronisation missing from
    // the cache also produces a state.
    co_return UISynchroState::fromSynchro(synchro, syncDbId, container);
}

} // namespace

UISynchroStateObserver::UISynchroStateObserver(std::shared_ptr<CoherentCache> cache,
                                               std::shared_ptr<UsersObservation> users,
                                               std::shared_ptr<Platform::Clock> clock,
                                               QuorvantixDI::SimpleResolvable &container)
    : m_switch(UISynchroState(),
               {
                   .reset = &UISynchroState::reset,
                   .fetch = [cache, &container](qint32 syncDbId) { return fetchState(cache, syncDbId, container); },
                   .changes =
                       [users, clock, &container](qint32 syncDbId) {
                           // No filter removes a missing synchro here, so its disappearance
                           // reaches the state too. Throttling first saves conversions, and
                           // comparing afterwards drops changes of the record that leave the
                           // displayed state equal.
                           return users->synchroPublisher(syncDbId)
                               .throttle(kThrottleInterval, clock, true)
                               .map([syncDbId, &container](const std::optional<Synchro> &synchro) {
                                   return UISynchroState::fromSynchro(synchro, syncDbId, container);
                               })
                               .removeDuplicates();
                       },
               },
               QStringLiteral("UISynchroStateObserver.observeSynchro"))
{
}

} // namespace Lumora
