#pragma once

#include "LumoraCore/Models/DTOs/SynchroContext.h"
#include "LumoraCoreUI/DisplayValues/Synchro/UISynchro.h"
#include "LumoraCoreUI/DisplayValues/Synchro/UISynchroState.h"

#include <QList>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

// One synchronisation as the tray shows it: its display copy and its state.
struct UISynchroStateContext {
    UISynchro synchro;
    UISynchroState state;

    UISynchroStateContext(UISynchro aSynchro, UISynchroState aState)
        : synchro(std::move(aSynchro)), state(std::move(aState))
    {
    }
    // The state always carries the synchronisation's own id; container receives the reports of
    // engine statuses without a display form.
    UISynchroStateContext(const SynchroContext &context, QuorvantixDI::SimpleResolvable &container);

    static QList<UISynchroStateContext> fromContexts(const SynchroContexts &contexts,
                                                     QuorvantixDI::SimpleResolvable &container);

    bool operator==(const UISynchroStateContext &) const = default;
};

} // namespace Lumora
