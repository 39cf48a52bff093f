#pragma once

#include "LumoraCoreUI/DisplayValues/Synchro/UISynchroNodeContext.h"
#include "Platform/Reactive/Publisher.h"
#include "QuorvantixDI/TypeName.h"

#include <QList>

namespace Lumora {

// The file activity of the synchronisation the main window shows, kept current from the cache.
class UISynchroNodesObserving {
public:
    virtual ~UISynchroNodesObserving() = default;

    virtual QList<UISynchroNodeContext> synchroNodes() const = 0;
    // Replays nothing: a new subscriber reads synchroNodes() for the current value.
    virtual Platform::Publisher<QList<UISynchroNodeContext>> synchroNodesPublisher() const = 0;
    virtual void observeSynchro(qint32 syncDbId) = 0;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::UISynchroNodesObserving, "UISynchroNodesObserving");
