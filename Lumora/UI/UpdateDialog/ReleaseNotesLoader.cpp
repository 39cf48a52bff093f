#include "Lumora/UI/UpdateDialog/ReleaseNotesLoader.h"

#include "LumoraCore/Constants/URLConstants.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <memory>

namespace Lumora {

QList<QUrl> ReleaseNotesLoader::candidates(const ServiceHosts &hosts, const QString &versionTag,
                                           const QString &languageCode)
{
    QList<QUrl> urls;
    for (const QString &code : {languageCode, QStringLiteral("en")}) {
        const QUrl url = URLConstants::releaseNote(hosts, versionTag, code);
        if (!url.isEmpty() && !urls.contains(url))
            urls << url;
    }
    return urls;
}

QString ReleaseNotesLoader::languageCode(const QString &localeName)
{
    const QString language = localeName.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0);
    if (language.isEmpty() || language == QLatin1String("C"))
        return QStringLiteral("en");
    return language;
}

QCoro::Task<std::optional<QString>> ReleaseNotesLoader::load(QList<QUrl> candidates) const
{
    QNetworkAccessManager &network = m_network;
    for (const QUrl &url : candidates) {
        std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(url)));
        co_await qCoro(reply.get()).waitForFinished();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299)
            continue;
        const QString body = QString::fromUtf8(reply->readAll());
        if (!body.isEmpty())
            co_return body;
    }
    co_return std::nullopt;
}

} // namespace Lumora
