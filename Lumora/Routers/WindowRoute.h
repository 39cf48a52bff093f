#pragma once

#include "Lumora/Routers/MainViewTab.h"
#include "Lumora/Routers/OnboardingStep.h"
#include "LumoraCoreUI/DisplayValues/UIUser.h"

#include <QList>

#include <optional>
#include <variant>

namespace Lumora {

// The full-window screen the main window shows. Two routes are equal when their kinds and
// values are.
class WindowRoute {
public:
    enum class Kind : quint8 { preloading, onboarding, mainWindow, updateRequired, enableBackgroundActivity };

    struct Onboarding {
        // The signed-in user, if any.
        std::optional<UIUser> user;
        // The steps to run; absent: the flow's default order.
        std::optional<QList<OnboardingStep>> steps;
        // The step to start with; absent: chosen when the flow is shown.
        std::optional<OnboardingStep> initialStep;
        friend bool operator==(const Onboarding &, const Onboarding &) = default;
    };

    // The waiting screen; with isShowingError it shows the connection error line.
    static WindowRoute preloading(bool isShowingError) { return WindowRoute(Kind::preloading, isShowingError); }
    static WindowRoute onboarding(std::optional<UIUser> user, std::optional<QList<OnboardingStep>> steps,
                                  std::optional<OnboardingStep> initialStep)
    {
        return WindowRoute(Kind::onboarding, Onboarding{std::move(user), std::move(steps), std::move(initialStep)});
    }
    // The main split view; the tab, if given, is selected when it is shown.
    static WindowRoute mainWindow(std::optional<MainViewTab> tab) { return WindowRoute(Kind::mainWindow, tab); }
    static WindowRoute updateRequired() { return WindowRoute(Kind::updateRequired, std::monostate{}); }
    static WindowRoute enableBackgroundActivity()
    {
        return WindowRoute(Kind::enableBackgroundActivity, std::monostate{});
    }

    Kind kind() const { return m_kind; }
    // The error flag of a preloading route; false for the others.
    bool isShowingError() const;
    // The values of an onboarding route; absent for the others.
    const Onboarding *onboardingValues() const { return std::get_if<Onboarding>(&m_payload); }
    // The tab of a main-window route; absent for the others and for a main window without a tab.
    std::optional<MainViewTab> mainViewTab() const;

    friend bool operator==(const WindowRoute &, const WindowRoute &) = default;

private:
    using Payload = std::variant<std::monostate, bool, Onboarding, std::optional<MainViewTab>>;

    WindowRoute(Kind kind, Payload payload) : m_kind(kind), m_payload(std::move(payload)) {}

    Kind m_kind;
    Payload m_payload;
};

} // namespace Lumora
