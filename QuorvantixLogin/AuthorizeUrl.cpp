#include "QuorvantixLogin/AuthorizeUrl.h"

#include "Platform/Network/SecureEndpoint.h"

#include <QList>
#include <QPair>

namespace Quorvantix {

namespace {

// A query value as a browser sends it: what is allowed in a query stays literal (so the
// redirect URI reads as itself), the item delimiters and "+" are escaped.
QByteArray queryValue(const QString &value)
{
    return QUrl::toPercentEncoding(value, QByteArrayLiteral("!$'()*,;:@/?"));
}

} // namespace

std::optional<QUrl> AuthorizeUrl::generate(const LoginConfig &config, const LoginFormConfig &formConfig,
                                           const PkceCodes &pkce, bool hideCreateAccountButton, const QString &state)
{
    // The token client's rule: the code may travel over plain HTTP only to this machine.
    const QUrl &root = config.loginURL;
    if (root.isRelative() || !Platform::isSecureOrLoopback(root))
        return std::nullopt;
    if (pkce.method != QLatin1String(PkceCodes::kS256))
        return std::nullopt;

    // A null value writes the name alone; an empty one writes "name=".
    QList<QPair<QByteArray, std::optional<QString>>> items{
        {"response_type", rawValue(config.responseType)},
        {"client_id", config.clientId},
        {"redirect_uri", config.redirectURI},
        {"code_challenge_method", pkce.method},
        {"code_challenge", pkce.challenge},
    };
    if (config.accessType)
        items.append({"access_type", rawValue(*config.accessType)});
    if (hideCreateAccountButton)
        items.append({"hide_create_account", QString()});
    if (formConfig.skipAutoRedirect)
        items.append({"skipAutoRedirect", QStringLiteral("true")});
    items.append({"state", state});

    QByteArray query;
    for (const auto &[name, value] : items) {
        if (!query.isEmpty())
            query += '&';
        query += name;
        if (value) {
            query += '=';
            query += queryValue(*value);
        }
    }

    QUrl url = root;
    url.setPath(QString::fromLatin1(kPath));
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

} // namespace Quorvantix
