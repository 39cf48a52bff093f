#pragma once

#include <QUrl>

namespace Lumora {

// Deep links into the system's settings application. Kept as data: this system has no such
// panes, and opening one only logs.
class SystemPreferencesURL {
public:
    SystemPreferencesURL() = delete;

    static const QUrl &loginItems();
    static const QUrl &fullDiskAccess();
    static const QUrl &storage();
    // Depends on the running system's version, read each time.
    static QUrl endpointSecurityExtension();
    // For a given macOS major version (0: not macOS).
    static QUrl endpointSecurityExtension(int macOSMajorVersion);
};

} // namespace Lumora
