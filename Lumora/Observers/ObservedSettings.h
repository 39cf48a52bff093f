#pragma once

#include "Lumora/Observers/ObservedValue.h"
#include "Lumora/Observers/SettingsObserving.h"

namespace Lumora {

// The engine settings the data-sharing page binds to.
class ObservedSettings final : public ObservedValue<UIParametersInfo> {
public:
    ObservedSettings(const SettingsObserving &observer, QObject *parent)
        : ObservedValue(observer.settings(), observer.settingsPublisher(), parent)
    {
    }
};

} // namespace Lumora
