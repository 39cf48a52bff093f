#pragma once

#include "LumoraCoreUI/DisplayValues/Synchro/UISynchroStatus.h"

namespace Lumora {

// What the toolbar's pause/resume button shows and what a click on it asks of the engine. Kept
// apart from the window so that the whole table is checked without one.
struct PauseResumeDecision {
    enum class Command : quint8 { start, pause };

    bool showsPause = true;
    bool enabled = false;

    // A blocking error leaves nothing to pause or start: Pause, disabled. Otherwise the status
    // decides, and a synchronisation whose on-demand mode is being converted cannot be touched.
    static PauseResumeDecision appearance(UISynchroStatus status, bool isConverting, bool hasBlockingError);
    // Statuses from pauseAsked on are resumed; the running ones are paused.
    static Command command(UISynchroStatus status);

    friend bool operator==(const PauseResumeDecision &, const PauseResumeDecision &) = default;
};

} // namespace Lumora
