#pragma once

#include "LumoraCoreUI/DisplayValues/Synchro/TrayIconState.h"
#include "LumoraCoreUI/DisplayValues/Synchro/UISynchroState.h"
#include "LumoraCoreUI/DisplayValues/Synchro/UISynchroStatus.h"

#include <QList>

namespace Lumora {

// The one summary of all synchronisations that the tray icon, and every view that shows an
// overall status, asks for. The first rule that holds decides:
//   1. some synchronisation is running            → syncing
//   2. some synchronisation is in error           → error
//   3. every one is paused or stopped, or
//      there is no synchronisation at all         → paused
//   4. otherwise                                  → neutral
// So running wins over error, and error over paused. Starting, pause-asked and stop-asked count
// neither as running nor as paused; a status the engine left unknown arrives as idle; error
// records alone (with a status other than error) do not make the summary an error.
class OverallSynchroStatus {
public:
    static TrayIconState of(const QList<UISynchroStatus> &statuses);
    static TrayIconState of(const QList<UISynchroState> &states);
};

} // namespace Lumora
