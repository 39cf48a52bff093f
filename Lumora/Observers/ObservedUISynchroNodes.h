#pragma once

#include "Lumora/Observers/ObservedValue.h"
#include "Lumora/Observers/UISynchroNodesObserving.h"

namespace Lumora {

// The shown synchronisation's file activity, as the activity screens bind to it.
class ObservedUISynchroNodes final : public ObservedValue<QList<UISynchroNodeContext>> {
public:
    ObservedUISynchroNodes(const UISynchroNodesObserving &observer, QObject *parent)
        : ObservedValue(observer.synchroNodes(), observer.synchroNodesPublisher(), parent)
    {
    }
};

} // namespace Lumora
