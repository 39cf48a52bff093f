#pragma once

#include "LumoraCoreUI/DisplayValues/Synchro/UISynchroState.h"
#include "Platform/Reactive/Publisher.h"
#include "QuorvantixDI/TypeName.h"

namespace Lumora {

// The state of the synchronisation the main window shows, kept current from the cache.
class UISynchroStateObserving {
public:
    virtual ~UISynchroStateObserving() = default;

    virtual UISynchroState synchroState() const = 0;
    // Replays nothing: a new subscriber reads synchroState() for the current value.
    virtual Platform::Publisher<UISynchroState> synchroStatePublisher() const = 0;
    virtual void observeSynchro(qint32 syncDbId) = 0;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::UISynchroStateObserving, "UISynchroStateObserving");
