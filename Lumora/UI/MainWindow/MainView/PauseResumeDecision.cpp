/*
 * Maps a synchronisation's status to the button's look and, separately, to the command a click
 * sends.
 */
#include "Lumora/UI/MainWindow/MainView/PauseResumeDecision.h"

namespace Lumora {

PauseResumeDecision PauseResumeDecision::appearance(UISynchroStatus status, bool isConverting, bool hasBlockingError)
{
    if (hasBlockingError)
        return {true, false};
    const bool unlessConverting = !isConverting;
    switch (UISynchroStatus::Case(status)) {
    case UISynchroStatus::starting:
        return {true, false};
    case UISynchroStatus::running:
    case UISynchroStatus::idle:
        return {true, unlessConverting};
    case UISynchroStatus::pauseAsked:
    case UISynchroStatus::paused:
    case UISynchroStatus::stopped:
        return {false, unlessConverting};
    case UISynchroStatus::stopAsked:
        return {false, false};
    case UISynchroStatus::error:
        return {true, false};
    }
    // Reached only by a value outside the listed cases, which gets a disabled Pause.
    return {true, false};
}

PauseResumeDecision::Command PauseResumeDecision::command(UISynchroStatus status)
{
    // Relies on the declared order of the cases: idle itself still gives pause, pauseAsked gives
    // start. Reordering the enumeration would change commands.
    return UISynchroStatus::Case(status) > UISynchroStatus::idle ? Command::start : Command::pause;
}

} // namespace Lumora
