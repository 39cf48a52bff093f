/*
 * Fetches a version's release notes as text, trying one address after another. The candidates are
 * the wanted language's address and then the English one, with the language taken from a locale
 * name. The first non-empty body with a 2xx status wins; if there is none, the result is nullopt.
 */
#include "Lumora/UI/UpdateDialog/ReleaseNotesLoader.h"

#include "LumoraCore/Constants/URLConstants.h"

#include "Platform/Async/OneShot.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QTimer>

namespace Lumora {

QList<QUrl> ReleaseNotesLoader::candidates(const ServiceHosts &hosts, const QString &versionTag,
                                           const QString &languageCode)
{
    QList<QUrl> urls;
    for (const QString &code : {languageCode, QStringLiteral("en")}) {
        const QUrl url = URLConstants::releaseNote(hosts, versionTag, code);
        // For "en" both passes can give the same address, which is then requested only once.
        if (!url.isEmpty() && !urls.contains(url))
            urls << url;
    }
    return urls;
}

QString ReleaseNotesLoader::languageCode(const QString &localeName)
{
    // Cuts at either separator: "pt_BR" gives "pt" and "zh-Hans" gives "zh".
    const QString language = localeName.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0);
    if (language.isEmpty() || language == QLatin1String("C"))
        return QStringLiteral("en");
    return language;
}

QCoro::Task<std::optional<QString>> ReleaseNotesLoader::load(QList<QUrl> candidates) const
{
    // A guarded copy in this frame, so the loop need not read the member again after an await.
    const QPointer<QNetworkAccessManager> network = m_network;
    for (const QUrl &url : candidates) {
        if (!network)
            co_return std::nullopt;
        const QPointer<QNetworkReply> reply = network->get(QNetworkRequest(url));
        const Platform::OneShot<> ended;
        QObject::connect(reply, &QNetworkReply::finished, reply, [ended] { ended.resolve(); });
        // Notes larger than any real ones are not read to their end.
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
            if (reply && (received > kMaximumSize || total > kMaximumSize))
                reply->abort();
        });
        // The manager may take its replies with it; the load then ends on the next turn.
        QObject::connect(reply, &QObject::destroyed, QCoreApplication::instance(), [ended] {
            QTimer::singleShot(0, QCoreApplication::instance(), [ended] { ended.resolve(); });
        });
        co_await ended;
        // The reply went away with its manager, so the remaining candidates cannot be requested
        // either.
        if (!reply)
            co_return std::nullopt;
        // Deletion waits for the event loop, so the reply can still be read below.
        reply->deleteLater();
        // A reply without an HTTP status gives 0 here and fails the range check.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299)
            continue;
        const QByteArray bytes = reply->readAll();
        // Checked again on the bytes read; exactly kMaximumSize is still accepted.
        if (bytes.size() > kMaximumSize)
            continue;
        const QString body = QString::fromUtf8(bytes);
        if (!body.isEmpty())
            co_return body;
    }
    co_return std::nullopt;
}

} // namespace Lumora
