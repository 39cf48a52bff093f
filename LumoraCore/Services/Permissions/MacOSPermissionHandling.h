#pragma once

#include "LumoraCore/Services/Permissions/MacOSPermission.h"
#include "QuorvantixDI/TypeName.h"

#include <QCoro/QCoroTask>
#include <QUrl>

#include <optional>

namespace Lumora {

// Whether a permission is granted, and where the user grants it.
class MacOSPermissionHandling {
public:
    virtual ~MacOSPermissionHandling() = default;

    // False also when the engine cannot be asked.
    virtual QCoro::Task<bool> isAuthorized(MacOSPermission permission) const = 0;
    // The settings page of the permission; sends nothing to the engine and always gives a link.
    virtual std::optional<QUrl> systemPreferencesURL(MacOSPermission permission) const = 0;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::MacOSPermissionHandling, "MacOSPermissionHandling");
