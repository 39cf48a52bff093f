/*
 * Reduces an optional synchronisation record to the state shown on screen, with idle as the status
 * when the record, its progress or a display form of its status is absent.
 */
#include "LumoraCoreUI/DisplayValues/Synchro/UISynchroState.h"

#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

UISynchroState UISynchroState::fromSynchro(const std::optional<Synchro> &synchro, std::optional<qint32> syncDbId,
                                           QuorvantixDI::SimpleResolvable &container)
{
    if (!synchro)
        return reset(syncDbId);
    const qint64 errorCount = synchro->errors.size();
    const std::optional<UISynchroStatus> status =
        synchro->progress ? UISynchroStatus::fromSyncStatus(synchro->progress->syncStatus, container) : std::nullopt;
    // The false flag tells this idle from a real one; the error count and the record's own id are
    // still kept.
    if (!status)
        return UISynchroState(errorCount, UISynchroStatus::idle, synchro->dbId, false);
    return UISynchroState(errorCount, *status, synchro->dbId, true);
}

} // namespace Lumora
