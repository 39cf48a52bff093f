/*
 * Checks https addresses with QUrl and builds them from a host and a path, testing the parts first
 * and the joined address last.
 */
#include "LumoraResources/Symbols/SecureWebAddress.h"

#include "Platform/Network/SecureEndpoint.h"

#include <QUrl>

namespace Lumora {

bool SecureWebAddress::isValid(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

bool SecureWebAddress::isHostName(const QString &host)
{
    return Platform::isPlainHostName(host);
}

std::optional<QString> SecureWebAddress::make(const QString &host, const QString &path)
{
    // The leading slash ends the host: "example.org" with ".net/a" would otherwise name the host
    // "example.org.net".
    if (!isHostName(host) || !path.startsWith(u'/'))
        return std::nullopt;
    const QString address = QStringLiteral("https://") + host + path;
    if (!isValid(address))
        return std::nullopt;
    return address;
}

} // namespace Lumora
