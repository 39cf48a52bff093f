/*
 * Supplies the base checker with the full disk access page and a test over two flags of the reply.
 */
#include "LumoraCore/Services/Permissions/FullDiskChecker.h"

#include "LumoraCore/Constants/SystemPreferencesURL.h"

namespace Lumora {

FullDiskChecker::FullDiskChecker(std::shared_ptr<MacOSPermissionsProviding> permissionsProvider)
    : ProviderAuthorizationChecker(SystemPreferencesURL::fullDiskAccess(), std::move(permissionsProvider),
                                   [](const UtilityCheckMacOsPermissionsResponse &permissions) {
                                       // Application granted but extension not gives false, and so
                                       // does the reverse.
                                       return permissions.fullDiskAccess && permissions.nimbraExtFullDiskAccess;
                                   })
{
}

} // namespace Lumora
