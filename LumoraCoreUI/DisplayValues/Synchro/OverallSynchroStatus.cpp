/*
 * Sums up the statuses of all synchronisations as one tray icon state; the overload for whole
 * states only extracts their statuses and passes them on.
 */
#include "LumoraCoreUI/DisplayValues/Synchro/OverallSynchroStatus.h"

#include <algorithm>

namespace Lumora {

TrayIconState OverallSynchroStatus::of(const QList<UISynchroStatus> &statuses)
{
    const auto any = [&statuses](UISynchroStatus::Case wanted) {
        return std::any_of(statuses.cbegin(), statuses.cend(),
                           [wanted](UISynchroStatus status) { return status == wanted; });
    };
    if (any(UISynchroStatus::running))
        return TrayIconState::syncing;
    if (any(UISynchroStatus::error))
        return TrayIconState::error;
    // all_of holds for an empty list, which is how having no synchronisation comes out as paused.
    // One paused and one idle status give neutral.
    const bool allPaused = std::all_of(statuses.cbegin(), statuses.cend(), [](UISynchroStatus status) {
        return status == UISynchroStatus::paused || status == UISynchroStatus::stopped;
    });
    return allPaused ? TrayIconState::paused : TrayIconState::neutral;
}

TrayIconState OverallSynchroStatus::of(const QList<UISynchroState> &states)
{
    QList<UISynchroStatus> statuses;
    statuses.reserve(states.size());
    for (const UISynchroState &state : states)
        statuses.append(state.status);
    return of(statuses);
}

} // namespace Lumora
