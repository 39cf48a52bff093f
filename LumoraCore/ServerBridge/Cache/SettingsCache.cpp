/*
 * Both refresh() and update() end in setSettings(), where a fetched value takes effect: it works
 * out the log level, writes the last-known keys, configures file logging and publishes last. A
 * subscriber therefore runs when the stored keys and the logger already match the value it
 * receives. getSettings() reads the subject's current value, which stays empty until a first
 * refresh succeeds.
 */
#include "LumoraCore/ServerBridge/Cache/SettingsCache.h"

#include "LumoraCore/Logging/LastKnownLogLevel.h"
#include "LumoraCore/Logging/LogService.h"
#include "LumoraCore/ServerBridge/Jobs/ParametersJobs.h"
#include "Platform/Settings/Settings.h"
#include "Platform/Settings/SettingsKeys.h"
#include "QuorvantixDI/InjectService.h"

namespace Lumora {

SettingsCache::SettingsCache(QuorvantixDI::SimpleResolvable *container, std::shared_ptr<Platform::Settings> settings)
    : m_container(container), m_containerLifetime(container->lifetime()), m_jobs(container),
      m_logService(std::nullopt, std::nullopt, container), m_settings(std::move(settings))
{
}

QCoro::Task<std::optional<ParametersInfo>> SettingsCache::getSettings()
{
    // A copy spelled out: GCC 12 moves from a member named in co_return.
    co_return m_settingsSubject.value();
}

QCoro::Task<> SettingsCache::refresh()
{
    ParametersInfo settings = co_await m_jobs.parametersInfo();
    setSettings(std::move(settings));
}

QCoro::Task<> SettingsCache::update(ParametersInfo settings)
{
    co_await m_jobs.updateParameters(std::move(settings));
    // What is kept is always the engine's answer, never the value sent.
    co_await refresh();
}

LogLevel SettingsCache::fileLogLevel(const ParametersInfo &settings, QuorvantixDI::SimpleResolvable &container)
{
    // The extended switch wins over logLevel, which is then not even read.
    if (settings.extendedLog)
        return LogLevel::debug;
    return LogLevel::fromLmc(qint32(settings.logLevel), container);
}

void SettingsCache::setSettings(ParametersInfo settings)
{
    // The container may have gone while refresh() was suspended, and m_container is a plain
    // pointer, so this check comes before it is dereferenced. Throwing here also leaves the keys,
    // the logger and the published value as they were.
    if (m_containerLifetime.expired())
        throw QuorvantixDI::ErrorDomain::containerGone(QuorvantixDI::typeNameOf<SettingsCaching>());
    const LogLevel level = fileLogLevel(settings, *m_container);
    m_settings->setValue(Platform::SettingsKeys::lastKnownSentryEnabled, settings.sentryEnabled);
    m_settings->setValue(Platform::SettingsKeys::lastKnownMatomoEnabled, settings.matomoEnabled);
    setLastKnownFileLogLevel(*m_settings, level);
    m_settings->setValue(Platform::SettingsKeys::lastKnownFileLoggingEnabled, settings.useLog);
    m_logService->configureFileLogging(settings.useLog, level);
    // Every value is published, also one equal to the last.
    m_settingsSubject.send(settings);
}

} // namespace Lumora
