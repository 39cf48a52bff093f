/*
 * Reduces the statuses of several synchronisations to one state by priority: running wins over
 * error, and error over paused. The overload for states only extracts the statuses and hands them
 * on, so the rule lives in one place.
 */
#include "LumoraCoreUI/Models/UIs/Synchro/OverallSynchroStatus.h"

#include <algorithm>

namespace Lumora {

StatusItemState OverallSynchroStatus::of(const QList<UISynchroStatus> &statuses)
{
    const auto any = [&statuses](UISynchroStatus::Case wanted) {
        return std::any_of(statuses.cbegin(), statuses.cend(),
                           [wanted](UISynchroStatus status) { return status == wanted; });
    };
    if (any(UISynchroStatus::running))
        return StatusItemState::syncing;
    if (any(UISynchroStatus::error))
        return StatusItemState::error;
    // Stopped counts as paused, so {stopped, paused} gives paused, but one other status among them
    // gives neutral. all_of holds for an empty list, so no synchronisation at all gives paused.
    const bool allPaused = std::all_of(statuses.cbegin(), statuses.cend(), [](UISynchroStatus status) {
        return status == UISynchroStatus::paused || status == UISynchroStatus::stopped;
    });
    return allPaused ? StatusItemState::paused : StatusItemState::neutral;
}

StatusItemState OverallSynchroStatus::of(const QList<UISynchroState> &states)
{
    QList<UISynchroStatus> statuses;
    statuses.reserve(states.size());
    for (const UISynchroState &state : states)
        statuses.append(state.status);
    return of(statuses);
}

} // namespace Lumora
