/*
 * Gates outgoing error reports on a shared atomic flag. The flag starts from the stored setting,
 * the constructor subscribes to consent values that overwrite it, and the before-send filter
 * installed by initSentry reads it for each event. A change of consent therefore takes effect
 * without starting the client again.
 */
#include "LumoraCore/Sentry/SentryService.h"

#include "LumoraCore/Constants/ServiceHosts.h"
#include "LumoraCore/Logging/LastKnownLogLevel.h"
#include "Platform/Settings/Settings.h"
#include "Platform/Settings/SettingsKeys.h"
#include "Platform/Settings/UserDefaults.h"

namespace Lumora {

SentryService::SentryService(QuorvantixDI::SimpleResolvable &container)
    : SentryService(*container.resolve<Platform::Settings>(), container.resolve<ServiceHosts>()->errorReportingDsn(),
                    container)
{
}

SentryService::SentryService(const Platform::Settings &settings, QString dsn, QuorvantixDI::SimpleResolvable &container)
    : m_reportingConsent(std::nullopt, std::nullopt, &container), m_client(std::nullopt, std::nullopt, &container),
      m_isSentryAuthorized(
          std::make_shared<std::atomic<bool>>(settings.value(Platform::SettingsKeys::lastKnownSentryEnabled))),
      m_dsn(std::move(dsn))
{
    // Runs once the flag exists, since a known consent value may arrive synchronously during the
    // subscription and replace the stored one.
    observeSettings();
}

void SentryService::observeSettings()
{
    // Repeats are filtered out: true, true, false reaches the sink as true, false.
    m_cancellable = m_reportingConsent->reportingAllowedPublisher().removeDuplicates().sink(
        [weakFlag = std::weak_ptr(m_isSentryAuthorized)](const bool &enabled) {
            if (auto flag = weakFlag.lock())
                flag->store(enabled);
        });
}

void SentryService::initSentry()
{
    Platform::ErrorReportingOptions options;
    options.dsn = m_dsn;
    options.maxBreadcrumbs = kMaxBreadcrumbs;
    options.beforeSend = [weakFlag = std::weak_ptr(m_isSentryAuthorized)](
                             Platform::ReportEvent event) -> std::optional<Platform::ReportEvent> {
        const auto flag = weakFlag.lock();
        if (flag && flag->load())
            return event;
        // An empty optional drops the event, both when consent is off and when the flag is gone.
        return std::nullopt;
    };
    m_client->start(options);
}

} // namespace Lumora
