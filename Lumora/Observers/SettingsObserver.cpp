/*
 * Reads the cached settings once, then follows the cache's publisher, converting each value to its
 * display form before State stores and sends it. The coroutine and the sink hold State weakly, so
 * the observer's destruction ends the observation.
 */
#include "Lumora/Observers/SettingsObserver.h"

#include "Platform/Async/Spawn.h"

namespace Lumora {

SettingsObserver::SettingsObserver(std::shared_ptr<SettingsCaching> cache,
                                   std::shared_ptr<SettingsCacheObservable> observable,
                                   QuorvantixDI::SimpleResolvable &container)
    : m_state(std::make_shared<State>(std::move(cache), std::move(observable), container))
{
    Platform::spawnNextTurn([weak = std::weak_ptr(m_state)] { return observeSettings(weak); },
                            QStringLiteral("SettingsObserver.observeSettings"));
}

QCoro::Task<> SettingsObserver::observeSettings(std::weak_ptr<State> weak)
{
    // Only the cache is kept alive across the await; State may go meanwhile, hence the second lock
    // afterwards.
    std::shared_ptr<SettingsCaching> cache;
    if (const auto state = weak.lock())
        cache = state->cache;
    if (!cache)
        co_return;
    const std::optional<ParametersInfo> fetched = co_await cache->getSettings();
    const auto state = weak.lock();
    if (!state)
        co_return;
    // Without a fetched value the defaults stay and nothing is sent.
    if (fetched)
        state->assign(UIParametersInfo(*fetched, state->container));
    // The cache's publisher replays what it holds, so settings stored during the read still arrive.
    state->subscription = state->observable->settingsPublisher()
                              .map([&container = state->container](const ParametersInfo &parameters) {
                                  return UIParametersInfo(parameters, container);
                              })
                              .removeDuplicates()
                              .receiveOnMain()
                              .sink([weak](const UIParametersInfo &value) {
                                  // The value assigned from the read never passed through
                                  // removeDuplicates, so the first one arriving here may equal it.
                                  if (const auto current = weak.lock())
                                      current->assign(value);
                              });
}

} // namespace Lumora
