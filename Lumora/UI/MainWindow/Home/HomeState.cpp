/*
 * Reduces reachability and a synchronisation's status to one HomeState, and maps that state to the
 * texts, animation and button title that present it. homeState makes the decision and the other
 * functions only translate its result. Nothing is stored, so a caller must ask again whenever an
 * input changes.
 */
#include "Lumora/UI/MainWindow/Home/HomeState.h"

#include "LumoraResources/Symbols/LumoraLocalizable.h"

namespace Lumora {

HomeState homeState(bool isConnected, UISynchroStatus status)
{
    if (!isConnected)
        return HomeState::offline;
    switch (status) {
    case UISynchroStatus::starting:
    case UISynchroStatus::running:
        return HomeState::synchroIsRunning;
    case UISynchroStatus::idle:
        return HomeState::synchroIsUpToDate;
    // A request the engine has not yet carried out: a running synchronisation goes from running to
    // loading at pauseAsked, and to paused once the status says so.
    case UISynchroStatus::pauseAsked:
    case UISynchroStatus::stopAsked:
        return HomeState::loading;
    case UISynchroStatus::paused:
    case UISynchroStatus::stopped:
    case UISynchroStatus::error:
        return HomeState::synchroIsPaused;
    }
    // Reached only by a value outside the listed ones. Leaving out a default case lets the
    // compiler warn when a new status has no case here.
    return HomeState::synchroIsUpToDate;
}

bool isRedacted(HomeState state)
{
    return state == HomeState::loading;
}

HomeStatePresentation presentationOf(HomeState state, const LumoraLocalizable &texts)
{
    switch (state) {
    // Borrows the up-to-date texts, since the greeting is redacted in this state; what differs is
    // the looping cloud animation.
    case HomeState::loading:
        return {texts.synchroUpToDate(),
                ThemedAnimation::cloudSync(),
                LottieLoopMode::loop,
                texts.synchroStatusUpToDateTitle(),
                texts.synchroStatusUpToDateDescription(),
                std::nullopt};
    // The one state whose animation plays once; the others loop for as long as they last.
    case HomeState::synchroIsUpToDate:
        return {texts.synchroUpToDate(),
                ThemedAnimation::LumoraCheckmark(),
                LottieLoopMode::playOnce,
                texts.synchroStatusUpToDateTitle(),
                texts.synchroStatusUpToDateDescription(),
                std::nullopt};
    // Only this state and the running one carry a button title; the rest leave it empty.
    case HomeState::synchroIsPaused:
        return {texts.synchroPaused(),
                ThemedAnimation::cloudPause(),
                LottieLoopMode::loop,
                texts.synchroStatusPausedTitle(),
                texts.synchroStatusPausedDescription(),
                texts.buttonRestartSynchro()};
    case HomeState::synchroIsRunning:
        return {texts.synchroInProgress(),
                ThemedAnimation::cloudSync(),
                LottieLoopMode::loop,
                texts.synchroStatusInProgressTitle(),
                texts.synchroStatusInProgressDescription(),
                texts.buttonSeeActivities()};
    // The greeting keeps the up-to-date words; the lost connection is told by the title,
    // description and animation.
    case HomeState::offline:
        return {texts.synchroUpToDate(),
                ThemedAnimation::offline(),
                LottieLoopMode::loop,
                texts.synchroStatusOfflineTitle(),
                texts.synchroStatusOfflineDescription(),
                std::nullopt};
    }
    // Calls itself at most once, because the up-to-date state has its own case above.
    return presentationOf(HomeState::synchroIsUpToDate, texts);
}

QString homeStateName(HomeState state)
{
    switch (state) {
    case HomeState::loading:
        return QStringLiteral("loading");
    case HomeState::synchroIsUpToDate:
        return QStringLiteral("up-to-date");
    case HomeState::synchroIsPaused:
        return QStringLiteral("paused");
    case HomeState::synchroIsRunning:
        return QStringLiteral("running");
    case HomeState::offline:
        return QStringLiteral("offline");
    }
    return {};
}

} // namespace Lumora
