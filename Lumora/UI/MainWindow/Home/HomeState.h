#pragma once

#include "LumoraCoreUI/DisplayValues/Synchro/UISynchroStatus.h"
#include "LumoraCoreUI/Widgets/Animation/LottieLoopMode.h"
#include "LumoraResources/Assets/ThemedAnimation.h"

#include <QString>

#include <optional>

namespace Lumora {

class LumoraLocalizable;

// How the home page reports the selected synchronisation, from reachability and its status.
enum class HomeState { loading, synchroIsUpToDate, synchroIsPaused, synchroIsRunning, offline };

// What the greeting and the status card show for one state; a pure function of the state.
struct HomeStatePresentation {
    QString greetingLabel;
    ThemedAnimation animation;
    LottieLoopMode animationLoopMode;
    QString title;
    QString description;
    std::optional<QString> buttonTitle;
};

// Offline first, whatever the engine reports; then the synchronisation's status. A pending
// pause or stop shows as loading; an error as paused.
HomeState homeState(bool isConnected, UISynchroStatus status);

// Loading is shown as a placeholder.
bool isRedacted(HomeState state);

HomeStatePresentation presentationOf(HomeState state, const LumoraLocalizable &texts);

// "loading", "up-to-date", "paused", "running", "offline": names for gallery files and logs.
QString homeStateName(HomeState state);

} // namespace Lumora
