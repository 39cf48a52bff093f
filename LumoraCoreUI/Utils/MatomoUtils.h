#pragma once

#include "LumoraCore/ServerBridge/Cache/SettingsCacheObservable.h"
#include "Platform/Analytics/AnalyticsTracker.h"
#include "QuorvantixDI/LazyInjectService.h"

#include <QUrl>

#include <concepts>
#include <memory>
#include <optional>

namespace Platform {
class Settings;
}

namespace Lumora {

// The one gateway to usage analytics: screens report what the user does, and the tracker sends
// it unless the user has switched data sharing off. The tracker's opt-out follows the engine's
// matomoEnabled setting, and the value remembered from the last run until the engine's
// settings are known. One instance per process, from the container.
class MatomoUtils {
public:
    // The category texts that are sent; each constant's text is its own name.
    struct EventCategory {
        QString displayName;

        static const EventCategory &onboardingWelcomePage();
        static const EventCategory &onboardingConnectionFailedPage();
        static const EventCategory &onboardingSyncConfigurationPage();
        static const EventCategory &driveSetupDialog();
        static const EventCategory &search();
        static const EventCategory &startPauseButton();
        static const EventCategory &homePage();
        static const EventCategory &syncSelector();
        static const EventCategory &navBar();
        static const EventCategory &activityPage();
        static const EventCategory &errorPage();
        static const EventCategory &errors();
        static const EventCategory &batchConflictResolutionPage();
        static const EventCategory &individualConflictResolutionPage();
        static const EventCategory &generalSettingsPage();
        static const EventCategory &accountsSettingsPage();
        static const EventCategory &advancedSettingsPage();
        static const EventCategory &driveManagementPage();
        static const EventCategory &driveAdvancedSyncsPage();
        static const EventCategory &exclusionSelector();
        static const EventCategory &asleepErrorPage();
        static const EventCategory &driveAccessDeniedPage();
        static const EventCategory &loginErrorPage();
        static const EventCategory &maintenanceErrorPage();
        static const EventCategory &notRenewErrorPage();
        static const EventCategory &UpdateDialog();
    };

    // What the user did; its raw value is the event's action text.
    enum class UserAction { click, input, drag, longPress, data };
    static QString rawValue(UserAction action);
    // The action whose raw value is exactly text.
    static std::optional<UserAction> userAction(const QString &text);

    // A tracker for siteId at baseURL on the container's clock, and the container's settings.
    // enableLogger has no effect.
    MatomoUtils(const QString &siteId, const QUrl &baseURL, bool enableLogger,
                QuorvantixDI::SimpleResolvable &container);
    MatomoUtils(std::shared_ptr<Platform::AnalyticsTracker> tracker, const Platform::Settings &settings,
                QuorvantixDI::SimpleResolvable &container);

    MatomoUtils(const MatomoUtils &) = delete;
    MatomoUtils &operator=(const MatomoUtils &) = delete;

    // True: nothing is sent.
    void optOut(bool value);

    void track(const QString &eventWithCategory, UserAction action, const QString &name,
               std::optional<float> value = std::nullopt);
    void track(const EventCategory &eventWithCategory, UserAction action, const QString &name,
               std::optional<float> value = std::nullopt);
    // A yes/no value is sent as 1 or 0. (A template, so a number never converts to it.)
    template <std::same_as<bool> Bool>
    void track(const EventCategory &eventWithCategory, UserAction action, const QString &name, Bool value)
    {
        track(eventWithCategory, action, name, std::optional<float>(value ? 1.0f : 0.0f));
    }

private:
    void observePreferences();

    QuorvantixDI::LazyInjectService<SettingsCacheObservable> m_settingsCacheObservable;
    std::shared_ptr<Platform::AnalyticsTracker> m_tracker;
    Platform::Cancellable m_cancellable;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::MatomoUtils, "MatomoUtils");
