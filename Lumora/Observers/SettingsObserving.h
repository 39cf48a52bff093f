#pragma once

#include "LumoraCoreUI/DisplayValues/Parameters/UIParametersInfo.h"
#include "Platform/Reactive/Publisher.h"
#include "QuorvantixDI/TypeName.h"

namespace Lumora {

// The engine's settings as the screens show them, kept current from the settings cache.
class SettingsObserving {
public:
    virtual ~SettingsObserving() = default;

    virtual UIParametersInfo settings() const = 0;
    // Replays nothing: a new subscriber reads settings() for the current value.
    virtual Platform::Publisher<UIParametersInfo> settingsPublisher() const = 0;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::SettingsObserving, "SettingsObserving");
