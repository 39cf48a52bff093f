#pragma once

#include "LumoraCore/Sentry/ReportingConsentObservable.h"
#include "LumoraCore/ServerBridge/Cache/SettingsCacheObservable.h"

#include <memory>

namespace Lumora {

// The error-reporting switch of the engine's settings, as the settings cache publishes them.
class SettingsReportingConsent final : public ReportingConsentObservable {
public:
    explicit SettingsReportingConsent(std::shared_ptr<SettingsCacheObservable> settings);

    Platform::Publisher<bool> reportingAllowedPublisher() const override;

private:
    std::shared_ptr<SettingsCacheObservable> m_settings;
};

} // namespace Lumora
