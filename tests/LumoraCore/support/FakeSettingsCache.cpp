/*
 * Drives a settings cache by hand from one current-value subject: reads answer its value,
 * subscribers follow it, and refresh and update push into it.
 */
#include "support/FakeSettingsCache.h"

namespace LumoraTest {

Lumora::ParametersInfo settingsWithSentry(bool enabled)
{
    Lumora::ParametersInfo settings;
    settings.sentryEnabled = enabled;
    return settings;
}

Platform::Publisher<Lumora::ParametersInfo> FakeSettingsCache::settingsPublisher() const
{
    // Drops the empty value, so subscribing before the first store, or after a forgotten update,
    // delivers nothing until the next store.
    return subject.publisher().compactMap([](const std::optional<Lumora::ParametersInfo> &value) { return value; });
}

QCoro::Task<std::optional<Lumora::ParametersInfo>> FakeSettingsCache::getSettings()
{
    co_return subject.value();
}

QCoro::Task<> FakeSettingsCache::refresh()
{
    ++refreshes;
    if (refreshFailure)
        std::rethrow_exception(refreshFailure);
    if (engineSettings)
        store(*engineSettings);
    co_return;
}

QCoro::Task<> FakeSettingsCache::update(Lumora::ParametersInfo settings)
{
    updates.push_back(settings);
    // The update is already in updates while held. updateFailure and engineKeeps are read after
    // the gate opens, so a test can still set them.
    if (holdUpdates) {
        const Platform::OneShot<> gate;
        heldUpdates.push_back(gate);
        co_await gate;
    }
    if (updateFailure)
        std::rethrow_exception(updateFailure);
    const Lumora::ParametersInfo kept = engineKeeps ? engineKeeps(settings) : settings;
    if (forgetAfterUpdate)
        subject.send(std::nullopt);
    else
        store(kept);
}

} // namespace LumoraTest
