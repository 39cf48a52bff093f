#pragma once

#include "LumoraCore/Logging/LogService.h"
#include "LumoraCore/ServerBridge/Cache/SettingsCacheObservable.h"
#include "LumoraCore/ServerBridge/Cache/SettingsCaching.h"
#include "LumoraCore/ServerBridge/Jobs/ParametersJobs.h"
#include "Platform/Reactive/CurrentValueSubject.h"
#include "QuorvantixDI/LazyInjectService.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <memory>

namespace Platform {
class Settings;
}

namespace Lumora {

class LogLevel;

// The front end's copy of the engine's settings, read from the engine and never edited in
// place: a change goes to the engine, then the settings are read back. Each value taken in is
// also kept as four last-known settings for the next launch, applied to file logging at
// once and published (replayed to later subscribers). A lost connection or a failed refresh
// keeps the last settings. Lives on the GUI thread.
class SettingsCache final : public SettingsCaching, public SettingsCacheObservable {
public:
    // The last-known values go to settings.
    SettingsCache(QuorvantixDI::SimpleResolvable *container, std::shared_ptr<Platform::Settings> settings);

    QCoro::Task<std::optional<ParametersInfo>> getSettings() override;
    QCoro::Task<> refresh() override;
    // Sends the settings, then reads back what the engine kept; a refused update changes nothing.
    QCoro::Task<> update(ParametersInfo settings) override;

    Platform::Publisher<ParametersInfo> settingsPublisher() const override
    {
        return m_settingsSubject.publisher().compactMap(
            [](const std::optional<ParametersInfo> &settings) { return settings; });
    }

    // The file log level the settings ask for: debug while extended logging is on, else the
    // engine's level (an unknown one reads as info).
    static LogLevel fileLogLevel(const ParametersInfo &settings, QuorvantixDI::SimpleResolvable &container);

private:
    void setSettings(ParametersInfo settings);

    QuorvantixDI::SimpleResolvable *m_container;
    // A refresh that resumes after the container is gone must not reach into it.
    std::weak_ptr<const void> m_containerLifetime;
    ParametersJobs m_jobs;
    QuorvantixDI::LazyInjectService<LogService> m_logService;
    std::shared_ptr<Platform::Settings> m_settings;
    Platform::CurrentValueSubject<std::optional<ParametersInfo>> m_settingsSubject{std::nullopt};
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::SettingsCache, "SettingsCache");
