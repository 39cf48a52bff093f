#pragma once

#include "Lumora/Observers/ObservedValue.h"
#include "Lumora/Observers/UISynchroStateObserving.h"

namespace Lumora {

// The shown synchronisation's state, as its split view, home, search and activity pages bind to it.
class ObservedUISynchroState final : public ObservedValue<UISynchroState> {
public:
    ObservedUISynchroState(const UISynchroStateObserving &observer, QObject *parent)
        : ObservedValue(observer.synchroState(), observer.synchroStatePublisher(), parent)
    {
    }
};

} // namespace Lumora
