/*
 * Turns what a user does on a screen into an event for the analytics tracker, and keeps the
 * tracker's opt-out in step with the user's setting. Both track overloads defined here end in one
 * call on the tracker, with the action turned into text by rawValue. The constructor applies the
 * remembered choice first and then subscribes to the engine's settings, whose value replaces it.
 * The sense flips on the way: a setting of enabled becomes an opt-out of false. Events are handed
 * over whatever the opt-out is, as no check is made here.
 */
#include "LumoraCoreUI/Utils/MatomoUtils.h"

#include "Platform/Analytics/MatomoTracker.h"
#include "Platform/Settings/Settings.h"
#include "Platform/Settings/SettingsKeys.h"

namespace Lumora {

// One function-local static per category: made once, whichever thread reads it first.
#define LUMORA_EVENT_CATEGORY(name)                                                                                    \
    const MatomoUtils::EventCategory &MatomoUtils::EventCategory::name()                                               \
    {                                                                                                                  \
        static const EventCategory category{QStringLiteral(#name)};                                                    \
        return category;                                                                                               \
    }

// The argument serves both as the method's name and, through #, as the text sent. Renaming a
// constant therefore changes the category that the statistics receive, capitals included.
LUMORA_EVENT_CATEGORY(onboardingWelcomePage)
LUMORA_EVENT_CATEGORY(onboardingConnectionFailedPage)
LUMORA_EVENT_CATEGORY(onboardingSyncConfigurationPage)
LUMORA_EVENT_CATEGORY(driveSetupDialog)
LUMORA_EVENT_CATEGORY(search)
LUMORA_EVENT_CATEGORY(startPauseButton)
LUMORA_EVENT_CATEGORY(homePage)
LUMORA_EVENT_CATEGORY(syncSelector)
LUMORA_EVENT_CATEGORY(navBar)
LUMORA_EVENT_CATEGORY(activityPage)
LUMORA_EVENT_CATEGORY(errorPage)
LUMORA_EVENT_CATEGORY(errors)
LUMORA_EVENT_CATEGORY(batchConflictResolutionPage)
LUMORA_EVENT_CATEGORY(individualConflictResolutionPage)
LUMORA_EVENT_CATEGORY(generalSettingsPage)
LUMORA_EVENT_CATEGORY(accountsSettingsPage)
LUMORA_EVENT_CATEGORY(advancedSettingsPage)
LUMORA_EVENT_CATEGORY(driveManagementPage)
LUMORA_EVENT_CATEGORY(driveAdvancedSyncsPage)
LUMORA_EVENT_CATEGORY(exclusionSelector)
LUMORA_EVENT_CATEGORY(asleepErrorPage)
LUMORA_EVENT_CATEGORY(driveAccessDeniedPage)
LUMORA_EVENT_CATEGORY(loginErrorPage)
LUMORA_EVENT_CATEGORY(maintenanceErrorPage)
LUMORA_EVENT_CATEGORY(notRenewErrorPage)
LUMORA_EVENT_CATEGORY(UpdateDialog)

#undef LUMORA_EVENT_CATEGORY

QString MatomoUtils::rawValue(UserAction action)
{
    // There is no default label, so a compiler that checks enum switches can point out a new
    // action without a text. A value outside the enum falls through to a null string.
    switch (action) {
    case UserAction::click:
        return QStringLiteral("click");
    case UserAction::input:
        return QStringLiteral("input");
    case UserAction::drag:
        return QStringLiteral("drag");
    case UserAction::longPress:
        return QStringLiteral("longPress");
    case UserAction::data:
        return QStringLiteral("data");
    }
    return {};
}

std::optional<MatomoUtils::UserAction> MatomoUtils::userAction(const QString &text)
{
    // The list is written by hand: a new action has to be added here as well as in rawValue, or
    // its text is not found.
    for (UserAction action :
         {UserAction::click, UserAction::input, UserAction::drag, UserAction::longPress, UserAction::data}) {
        // Going through rawValue keeps both directions in agreement. The match is case-sensitive,
        // so "longpress" finds nothing.
        if (rawValue(action) == text)
            return action;
    }
    return std::nullopt;
}

MatomoUtils::MatomoUtils(const QString &siteId, const QUrl &baseURL, bool /*enableLogger*/,
                         QuorvantixDI::SimpleResolvable &container)
    : MatomoUtils(std::make_shared<Platform::MatomoTracker>(siteId, baseURL, container.resolve<Platform::Clock>()),
                  *container.resolve<Platform::Settings>(), container)
{
}

// The tracker must not be null: the body uses it at once through optOut, and observePreferences
// takes its weak pointer from it.
MatomoUtils::MatomoUtils(std::shared_ptr<Platform::AnalyticsTracker> tracker, const Platform::Settings &settings,
                         QuorvantixDI::SimpleResolvable &container)
    : m_settingsCacheObservable(std::nullopt, std::nullopt, &container), m_tracker(std::move(tracker))
{
    // Until the engine's settings arrive, the choice remembered from the last run governs.
    optOut(!settings.value(Platform::SettingsKeys::lastKnownMatomoEnabled));
    // Comes after optOut, so that a setting delivered during the subscription is not overwritten
    // by the remembered one.
    observePreferences();
}

void MatomoUtils::observePreferences()
{
    // The subscription holds the tracker, not this object, so a late delivery never reaches a
    // destroyed instance; it ends with the instance.
    m_cancellable = m_settingsCacheObservable->settingsPublisher()
                        .map([](const ParametersInfo &settings) { return settings.matomoEnabled; })
                        .removeDuplicates()
                        .sink([weakTracker = std::weak_ptr(m_tracker)](const bool &enabled) {
                            // The locked pointer keeps the tracker alive for the length of the
                            // call; once the tracker is gone, the delivery is dropped.
                            if (auto tracker = weakTracker.lock())
                                tracker->setOptOut(!enabled);
                        });
}

void MatomoUtils::optOut(bool value)
{
    m_tracker->setOptOut(value);
}

void MatomoUtils::track(const QString &eventWithCategory, UserAction action, const QString &name,
                        std::optional<float> value)
{
    // An absent value is passed on as absent, not as 0.
    m_tracker->track({eventWithCategory, rawValue(action), name, value});
}

void MatomoUtils::track(const EventCategory &eventWithCategory, UserAction action, const QString &name,
                        std::optional<float> value)
{
    track(eventWithCategory.displayName, action, name, value);
}

} // namespace Lumora
