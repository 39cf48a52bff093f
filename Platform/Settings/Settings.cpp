/*
 * Resolves a host-name setting: the trimmed value if isPlainHostName accepts it, otherwise the
 * key's default.
 */
#include "Platform/Settings/Settings.h"

#include "Platform/Network/SecureEndpoint.h"

namespace Platform {

QString Settings::hostName(const SettingsKey<QString> &key) const
{
    const QString configured = value(key).trimmed();
    return isPlainHostName(configured) ? configured : key.defaultValue;
}

} // namespace Platform
