#pragma once

#include "Lumora/Observers/SynchroErrorsObserving.h"
#include "Lumora/Observers/SynchroSwitch.h"
#include "Lumora/Observers/UISynchroErrorCategorizer.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/CoherentCache.h"

namespace Lumora {

class UsersObservation;

// Follows one synchronisation's errors, grouped by category, on every change of its error
// records. A synchronisation that leaves the cache keeps its last grouping.
class SynchroErrorsObserver final : public SynchroErrorsObserving {
public:
    SynchroErrorsObserver(std::shared_ptr<CoherentCache> cache, std::shared_ptr<UsersObservation> users);

    SynchroErrorsByCategory synchroErrors() const override { return m_switch.value(); }
    Platform::Publisher<SynchroErrorsByCategory> synchroErrorsPublisher() const override
    {
        return m_switch.publisher();
    }
    void observeSynchro(qint32 syncDbId) override { m_switch.observe(syncDbId); }

    // Every record lands in exactly one category, in list order.
    static SynchroErrorsByCategory categorizeErrors(const QList<ErrorInfo> &errors);

private:
    SynchroSwitch<SynchroErrorsByCategory> m_switch;
};

} // namespace Lumora
