#pragma once

#include "LumoraCore/Services/Permissions/ProviderAuthorizationChecker.h"

namespace Lumora {

// Full disk access counts only when the extension has it too; whether the extension is
// enabled plays no part.
class FullDiskChecker final : public ProviderAuthorizationChecker {
public:
    explicit FullDiskChecker(std::shared_ptr<MacOSPermissionsProviding> permissionsProvider);
};

} // namespace Lumora
