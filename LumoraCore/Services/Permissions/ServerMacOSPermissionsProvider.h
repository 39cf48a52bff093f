#pragma once

#include "LumoraCore/Services/Permissions/MacOSPermissionsProviding.h"

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

inline constexpr char kPermissionsCheckFailed[] = "Failed to check macOS permissions: ";

// Asks the engine on every call; a failed request is logged and reads as no answer.
class ServerMacOSPermissionsProvider final : public MacOSPermissionsProviding {
public:
    explicit ServerMacOSPermissionsProvider(QuorvantixDI::SimpleResolvable *container) : m_container(container) {}

    QCoro::Task<std::optional<UtilityCheckMacOsPermissionsResponse>> fetchPermissions() override;

private:
    QuorvantixDI::SimpleResolvable *m_container;
};

} // namespace Lumora
