/*
 * Builds account manager page addresses by extending the caller's root with a fixed path and then
 * setting a query, with an empty joined address left without one.
 */
#include "QuorvantixLogin/Constants.h"

#include "Platform/Network/UrlPath.h"

namespace Quorvantix {

QUrl Constants::deleteAccountURL(const QUrl &accountManagerRoot)
{
    QUrl url = Platform::appendingPath(accountManagerRoot, QStringLiteral("v3/ng/profile/user/dashboard"));
    if (!url.isEmpty())
        url.setQuery(QStringLiteral("open-terminate-account-modal"));
    return url;
}

std::optional<QUrl> Constants::autologinUrl(const QUrl &accountManagerRoot, const QString &destination)
{
    QUrl url = Platform::appendingPath(accountManagerRoot, QStringLiteral("v3/mobile_login/"));
    if (url.isEmpty())
        return std::nullopt;
    // A destination of "a&b" is written as "url=a%26b"; strict mode keeps that encoding as given.
    url.setQuery(QStringLiteral("url=") + QString::fromLatin1(QUrl::toPercentEncoding(destination)), QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

} // namespace Quorvantix
