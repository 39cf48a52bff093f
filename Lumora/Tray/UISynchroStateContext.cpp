/*
 * Turns the engine's synchronisation contexts into the display values from which the tray draws
 * its icon and tooltip.
 */
#include "Lumora/Tray/UISynchroStateContext.h"

#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

// Both members come from the same context.synchro, which must be set because its dbId is read
// here.
UISynchroStateContext::UISynchroStateContext(const SynchroContext &context, QuorvantixDI::SimpleResolvable &container)
    : synchro(context.synchro.get()),
      state(UISynchroState::fromSynchro(context.synchro.get(), context.synchro->dbId, container))
{
}

QList<UISynchroStateContext> UISynchroStateContext::fromContexts(const SynchroContexts &contexts,
                                                                 QuorvantixDI::SimpleResolvable &container)
{
    // One entry per context, in the same order; equal ones are kept.
    QList<UISynchroStateContext> mapped;
    mapped.reserve(contexts.size());
    for (const SynchroContext &context : contexts)
        mapped.append(UISynchroStateContext(context, container));
    return mapped;
}

} // namespace Lumora
