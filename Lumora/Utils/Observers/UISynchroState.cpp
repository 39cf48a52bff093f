/*
 * Maps an optional sync record to the state the interface shows; without a record it is the reset
 * state for the given database id.
 */
#include "Lumora/Utils/Observers/UISynchroState.h"

namespace Lumora {

UISynchroState UISynchroState::fromSynchro(const std::optional<Synchro> &synchro, std::optional<qint32> syncDbId,
                                           QuorvantixDI::SimpleResolvable &container)
{
    if (!synchro)
        return reset(syncDbId);
    UISynchroState state(synchro->errors.size(), UISynchroStatus::idle, synchro->dbId, false);
    if (synchro->progress) {
        // A progress status that can't be mapped leaves the state idle and not known.
        if (const auto status = UISynchroStatus::fromSyncStatus(synchro->progress->syncStatus, container)) {
            state.status = *status;
            state.isStatusKnown = true;
        }
    }
    return state;
}

} // namespace Lumora
