#pragma once

#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilityCheckMacOsPermissionsResponse.h"
#include "QuorvantixDI/TypeName.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace Lumora {

// The engine's permission facts.
class MacOSPermissionsProviding {
public:
    virtual ~MacOSPermissionsProviding() = default;

    // None when the engine could not be asked. Never throws.
    virtual QCoro::Task<std::optional<UtilityCheckMacOsPermissionsResponse>> fetchPermissions() = 0;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::MacOSPermissionsProviding, "MacOSPermissionsProviding");
