#pragma once

#include "LumoraCore/ServerBridge/Jobs/DTOs/ParametersInfo.h"
#include "Platform/Reactive/Publisher.h"
#include "QuorvantixDI/TypeName.h"

namespace Lumora {

// The publishing side of the settings cache.
class SettingsCacheObservable {
public:
    virtual ~SettingsCacheObservable() = default;

    // A new subscriber gets the settings last stored, if any, then every later store (also an
    // unchanged one), synchronously on the storing thread. Before the first store: nothing.
    virtual Platform::Publisher<ParametersInfo> settingsPublisher() const = 0;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::SettingsCacheObservable, "SettingsCacheObservable");
