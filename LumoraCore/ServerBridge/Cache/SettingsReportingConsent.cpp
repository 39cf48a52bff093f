/*
 * Derives the reporting consent from the settings cache by mapping each published value to its
 * sentryEnabled flag, keeping no copy of the flag.
 */
#include "LumoraCore/ServerBridge/Cache/SettingsReportingConsent.h"

namespace Lumora {

SettingsReportingConsent::SettingsReportingConsent(std::shared_ptr<SettingsCacheObservable> settings)
    : m_settings(std::move(settings))
{
}

Platform::Publisher<bool> SettingsReportingConsent::reportingAllowedPublisher() const
{
    return m_settings->settingsPublisher().map([](const ParametersInfo &settings) { return settings.sentryEnabled; });
}

} // namespace Lumora
