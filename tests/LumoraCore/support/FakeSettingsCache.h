#pragma once

#include "LumoraCore/ServerBridge/Cache/SettingsCacheObservable.h"
#include "LumoraCore/ServerBridge/Cache/SettingsCaching.h"
#include "Platform/Reactive/CurrentValueSubject.h"

#include <optional>

namespace LumoraTest {

// Settings whose only field that matters to the test is the error-reporting switch.
inline Lumora::ParametersInfo settingsWithSentry(bool enabled)
{
    Lumora::ParametersInfo settings;
    settings.sentryEnabled = enabled;
    return settings;
}

// Publishes like the settings cache: nothing before the first store, then the last one on subscribe.
// Reads answer the last store, or none before the first.
struct FakeSettingsCache : Lumora::SettingsCacheObservable, Lumora::SettingsCaching {
    Platform::Publisher<Lumora::ParametersInfo> settingsPublisher() const override
    {
        return subject.publisher().compactMap([](const std::optional<Lumora::ParametersInfo> &value) { return value; });
    }
    void store(const Lumora::ParametersInfo &settings) { subject.send(settings); }

    QCoro::Task<std::optional<Lumora::ParametersInfo>> getSettings() override { co_return subject.value(); }
    QCoro::Task<> refresh() override { co_return; }
    QCoro::Task<> update(Lumora::ParametersInfo settings) override
    {
        store(settings);
        co_return;
    }

    Platform::CurrentValueSubject<std::optional<Lumora::ParametersInfo>> subject{std::nullopt};
};

} // namespace LumoraTest
