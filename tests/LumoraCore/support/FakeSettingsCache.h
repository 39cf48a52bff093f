#pragma once

#include "LumoraCore/ServerBridge/Cache/SettingsCacheObservable.h"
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
struct FakeSettingsCache : Lumora::SettingsCacheObservable {
    Platform::Publisher<Lumora::ParametersInfo> settingsPublisher() const override
    {
        return subject.publisher().compactMap([](const std::optional<Lumora::ParametersInfo> &value) { return value; });
    }
    void store(const Lumora::ParametersInfo &settings) { subject.send(settings); }

    Platform::CurrentValueSubject<std::optional<Lumora::ParametersInfo>> subject{std::nullopt};
};

} // namespace LumoraTest
