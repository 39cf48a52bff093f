/*
 * Judges URLs and host names by letting Qt parse them and then inspecting the result.
 */
#include "Platform/Network/SecureEndpoint.h"

#include <QHostAddress>

namespace Platform {

namespace {

bool isLoopbackHost(const QString &host)
{
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

bool isSecureOrLoopback(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    // QUrl keeps the scheme in lower case, so "HTTPS" matches too.
    return url.scheme() == QStringLiteral("https") ||
           (url.scheme() == QStringLiteral("http") && isLoopbackHost(url.host()));
}

bool isPlainHostName(const QString &host)
{
    if (host.isEmpty())
        return false;
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(host, QUrl::StrictMode);
    // setHost refuses what cannot be a host; comparing catches what it would quietly normalise.
    return url.isValid() && url.host() == host.toLower();
}

} // namespace Platform
