#pragma once

#include "Lumora/Observers/SettingsObserving.h"
#include "LumoraCore/ServerBridge/Cache/SettingsCacheObservable.h"
#include "LumoraCore/ServerBridge/Cache/SettingsCaching.h"
#include "Platform/Reactive/PassthroughSubject.h"

#include <memory>

namespace Lumora {

// Holds the defaults until the engine's settings are known, then every change of what the
// screens show of them. It starts observing by itself on the next turn after its creation.
class SettingsObserver final : public SettingsObserving {
public:
    // The container receives the reports of engine values outside the display tables.
    SettingsObserver(std::shared_ptr<SettingsCaching> cache, std::shared_ptr<SettingsCacheObservable> observable,
                     QuorvantixDI::SimpleResolvable &container);
    SettingsObserver(const SettingsObserver &) = delete;
    SettingsObserver &operator=(const SettingsObserver &) = delete;

    UIParametersInfo settings() const override { return m_state->settings; }
    Platform::Publisher<UIParametersInfo> settingsPublisher() const override { return m_state->subject.publisher(); }

private:
    struct State {
        State(std::shared_ptr<SettingsCaching> aCache, std::shared_ptr<SettingsCacheObservable> aObservable,
              QuorvantixDI::SimpleResolvable &aContainer)
            : cache(std::move(aCache)), observable(std::move(aObservable)), container(aContainer)
        {
        }

        void assign(UIParametersInfo value)
        {
            settings = std::move(value);
            subject.send(settings);
        }

        std::shared_ptr<SettingsCaching> cache;
        std::shared_ptr<SettingsCacheObservable> observable;
        QuorvantixDI::SimpleResolvable &container;
        UIParametersInfo settings;
        Platform::PassthroughSubject<UIParametersInfo> subject;
        Platform::Cancellable subscription;
    };

    static QCoro::Task<> observeSettings(std::weak_ptr<State> weak);

    std::shared_ptr<State> m_state;
};

} // namespace Lumora
