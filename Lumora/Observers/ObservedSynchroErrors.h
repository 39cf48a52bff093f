#pragma once

#include "Lumora/Observers/ObservedValue.h"
#include "Lumora/Observers/SynchroErrorsObserving.h"

namespace Lumora {

// The shown synchronisation's errors by category, as the errors page and the conflicts list bind to them.
class ObservedSynchroErrors final : public ObservedValue<SynchroErrorsByCategory> {
public:
    ObservedSynchroErrors(const SynchroErrorsObserving &observer, QObject *parent)
        : ObservedValue(observer.synchroErrors(), observer.synchroErrorsPublisher(), parent)
    {
    }
};

} // namespace Lumora
