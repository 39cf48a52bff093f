#pragma once

namespace Lumora {

// The permissions the screens ask about.
enum class MacOSPermission {
    endpointSecurityExtension, // the Nimbra extension is enabled
    fullDiskAccess,            // granted, to the application and to the extension alike
};

} // namespace Lumora
