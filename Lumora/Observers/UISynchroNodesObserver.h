#pragma once

#include "Lumora/Observers/SynchroSwitch.h"
#include "Lumora/Observers/UISynchroNodesObserving.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/CoherentCache.h"
#include "Platform/Async/Clock.h"

namespace Lumora {

class UsersObservation;

// Follows one synchronisation's file activity: at most one list per second while the cache
// changes (newest first), none for a change that converts to the same rows. The list read at a
// switch keeps the cache's stored order.
class UISynchroNodesObserver final : public UISynchroNodesObserving {
public:
    static constexpr Platform::Duration kThrottleInterval{1000};

    // The container receives the reports of engine values outside the display tables.
    UISynchroNodesObserver(std::shared_ptr<CoherentCache> cache, std::shared_ptr<UsersObservation> users,
                           std::shared_ptr<Platform::Clock> clock, QuorvantixDI::SimpleResolvable &container);

    QList<UISynchroNodeContext> synchroNodes() const override { return m_switch.value(); }
    Platform::Publisher<QList<UISynchroNodeContext>> synchroNodesPublisher() const override
    {
        return m_switch.publisher();
    }
    void observeSynchro(qint32 syncDbId) override { m_switch.observe(syncDbId); }

private:
    SynchroSwitch<QList<UISynchroNodeContext>> m_switch;
};

} // namespace Lumora
