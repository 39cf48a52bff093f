#pragma once

#include "LumoraCore/Services/Permissions/ProviderAuthorizationChecker.h"

namespace Lumora {

// Whether the Nimbra extension is enabled. Its settings page is the one for the system version
// running when the checker is built.
class EndpointSecurityExtensionChecker final : public ProviderAuthorizationChecker {
public:
    explicit EndpointSecurityExtensionChecker(std::shared_ptr<MacOSPermissionsProviding> permissionsProvider);
};

} // namespace Lumora
