#pragma once

#include "LumoraCore/ServerBridge/Cache/SettingsCacheObservable.h"
#include "LumoraCore/ServerBridge/Cache/SettingsCaching.h"
#include "Platform/Async/OneShot.h"
#include "Platform/Reactive/CurrentValueSubject.h"

#include <exception>
#include <functional>
#include <optional>
#include <vector>

namespace LumoraTest {

// Settings whose only field that matters to the test is the error-reporting switch.
Lumora::ParametersInfo settingsWithSentry(bool enabled);

// Publishes like the settings cache: nothing before the first store, then the last one on subscribe.
// Reads answer the last store, or none before the first. An update is recorded, then stored as the
// engine keeps it (as sent unless engineKeeps says otherwise); a refresh stores engineSettings when
// set. Failures are thrown while set; with holdUpdates, each update waits until the test opens its
// gate (in heldUpdates, in call order).
struct FakeSettingsCache : Lumora::SettingsCacheObservable, Lumora::SettingsCaching {
    Platform::Publisher<Lumora::ParametersInfo> settingsPublisher() const override;
    void store(const Lumora::ParametersInfo &settings) { subject.send(settings); }

    QCoro::Task<std::optional<Lumora::ParametersInfo>> getSettings() override;
    QCoro::Task<> refresh() override;
    QCoro::Task<> update(Lumora::ParametersInfo settings) override;

    Platform::CurrentValueSubject<std::optional<Lumora::ParametersInfo>> subject{std::nullopt};
    // Every settings value sent, in order, and the number of refreshes asked for.
    std::vector<Lumora::ParametersInfo> updates;
    int refreshes = 0;
    std::exception_ptr refreshFailure;
    std::exception_ptr updateFailure;
    // What a refresh reads from the engine; none: the cache keeps what it holds.
    std::optional<Lumora::ParametersInfo> engineSettings;
    std::function<Lumora::ParametersInfo(Lumora::ParametersInfo)> engineKeeps;
    // After an update the settings can no longer be read.
    bool forgetAfterUpdate = false;
    bool holdUpdates = false;
    std::vector<Platform::OneShot<>> heldUpdates;
};

} // namespace LumoraTest
