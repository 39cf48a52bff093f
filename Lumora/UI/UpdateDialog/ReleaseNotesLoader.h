#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

class QNetworkAccessManager;

namespace Lumora {

class ServiceHosts;

// Fetches the release notes of an offered version: the user's language first, then English.
class ReleaseNotesLoader final {
public:
    explicit ReleaseNotesLoader(QNetworkAccessManager &network) : m_network(network) {}

    // The addresses to try, in order, without repeats; a language that is no language code
    // falls back to English.
    static QList<QUrl> candidates(const ServiceHosts &hosts, const QString &versionTag, const QString &languageCode);
    // The language part of a locale name ("fr_CH" gives "fr"); "en" when there is none.
    static QString languageCode(const QString &localeName);

    // The first candidate answering 2xx with a non-empty body; nothing when none does.
    QCoro::Task<std::optional<QString>> load(QList<QUrl> candidates) const;

private:
    QNetworkAccessManager &m_network;
};

} // namespace Lumora
