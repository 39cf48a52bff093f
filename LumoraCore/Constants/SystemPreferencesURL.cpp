/*
 * Supplies links to panes of the macOS settings application. Three are fixed and kept in statics;
 * the endpoint security link depends on the macOS version, and choosing it is kept apart from
 * reading the running version, so the choice can be made for any version.
 */
#include "LumoraCore/Constants/SystemPreferencesURL.h"

#include <QOperatingSystemVersion>

namespace Lumora {

const QUrl &SystemPreferencesURL::loginItems()
{
    static const QUrl value(QStringLiteral("x-apple.systempreferences:com.apple.LoginItems-Settings.extension"));
    return value;
}

const QUrl &SystemPreferencesURL::fullDiskAccess()
{
    static const QUrl value(QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles"));
    return value;
}

const QUrl &SystemPreferencesURL::storage()
{
    static const QUrl value(QStringLiteral("x-apple.systempreferences:com.apple.settings.Storage"));
    return value;
}

QUrl SystemPreferencesURL::endpointSecurityExtension()
{
    const auto current = QOperatingSystemVersion::current();
    // Another system's version number means nothing against a macOS threshold, so it is replaced
    // by 0.
    return endpointSecurityExtension(current.type() == QOperatingSystemVersion::MacOS ? current.majorVersion() : 0);
}

QUrl SystemPreferencesURL::endpointSecurityExtension(int macOSMajorVersion)
{
    // Version 26 and later get the extensions pane; 15, and also 0, fall through to the Security
    // link below.
    if (macOSMajorVersion >= 26)
        return QUrl(QStringLiteral("x-apple.systempreferences:com.apple") +
                    QStringLiteral(".ExtensionsPreferences?extensionPointIdentifier=com.apple.system_extension."
                                   "endpoint_security.extension-point"));
    return QUrl(QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Security"));
}

} // namespace Lumora
