#pragma once

#include "Lumora/Observers/SynchroErrorsByCategory.h"
#include "Platform/Reactive/Publisher.h"
#include "QuorvantixDI/TypeName.h"

namespace Lumora {

// The errors of the synchronisation the main window shows, by category, kept current from the
// cache.
class SynchroErrorsObserving {
public:
    virtual ~SynchroErrorsObserving() = default;

    virtual SynchroErrorsByCategory synchroErrors() const = 0;
    // Replays nothing: a new subscriber reads synchroErrors() for the current value.
    virtual Platform::Publisher<SynchroErrorsByCategory> synchroErrorsPublisher() const = 0;
    virtual void observeSynchro(qint32 syncDbId) = 0;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::SynchroErrorsObserving, "SynchroErrorsObserving");
