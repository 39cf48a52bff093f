#pragma once

#include "Lumora/Observers/SynchroSwitch.h"
#include "Lumora/Observers/UISynchroStateObserving.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/CoherentCache.h"
#include "Platform/Async/Clock.h"

namespace Lumora {

class UsersObservation;

// Follows one synchronisation's status and error count: at most one value per half second while
// the cache changes, none for a change that leaves the state equal.
class UISynchroStateObserver final : public UISynchroStateObserving {
public:
    static constexpr Platform::Duration kThrottleInterval{500};

    // The container receives the reports of engine statuses outside the display table.
    UISynchroStateObserver(std::shared_ptr<CoherentCache> cache, std::shared_ptr<UsersObservation> users,
                           std::shared_ptr<Platform::Clock> clock, QuorvantixDI::SimpleResolvable &container);

    UISynchroState synchroState() const override { return m_switch.value(); }
    Platform::Publisher<UISynchroState> synchroStatePublisher() const override { return m_switch.publisher(); }
    void observeSynchro(qint32 syncDbId) override { m_switch.observe(syncDbId); }

private:
    SynchroSwitch<UISynchroState> m_switch;
};

} // namespace Lumora
