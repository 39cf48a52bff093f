#pragma once

#include "LumoraCore/Services/Permissions/AuthorizationChecker.h"
#include "LumoraCore/Services/Permissions/MacOSPermissionHandling.h"
#include "LumoraCore/Services/Permissions/MacOSPermissionsProviding.h"
#include "QuorvantixDI/LazyInjectService.h"

namespace Lumora {

// Answers each question through a checker built for it, over the given provider or, when none
// was given, the container's (resolved at the first question). On this system the settings
// links are only data: nothing opens them.
class MacOSPermissionHandler final : public MacOSPermissionHandling {
public:
    explicit MacOSPermissionHandler(std::shared_ptr<MacOSPermissionsProviding> permissionsProvider,
                                    QuorvantixDI::SimpleResolvable *container);

    QCoro::Task<bool> isAuthorized(MacOSPermission permission) const override;
    std::optional<QUrl> systemPreferencesURL(MacOSPermission permission) const override;

private:
    std::shared_ptr<AuthorizationChecker> authorizationChecker(MacOSPermission permission) const;

    QuorvantixDI::LazyInjectService<MacOSPermissionsProviding> m_permissionsProvider;
    std::shared_ptr<MacOSPermissionsProviding> m_injectedPermissionsProvider;
};

} // namespace Lumora
