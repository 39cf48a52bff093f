#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <optional>

namespace Lumora {

class ServiceHosts;

// Fetches the release notes of an offered version: the user's language first, then English.
class ReleaseNotesLoader final {
public:
    // Notes longer than this are refused like a failed fetch.
    static constexpr qsizetype kMaximumSize = 1024 * 1024;

    // The manager owns every reply; a manager that goes while a fetch runs ends the load.
    explicit ReleaseNotesLoader(QNetworkAccessManager &network) : m_network(&network) {}

    // The addresses to try, in order, without repeats; a language that is no language code
    // falls back to English.
    static QList<QUrl> candidates(const ServiceHosts &hosts, const QString &versionTag, const QString &languageCode);
    // The language part of a locale name ("fr_CH" gives "fr"); "en" when there is none.
    static QString languageCode(const QString &localeName);

    // The first candidate answering 2xx with a non-empty body of at most kMaximumSize bytes;
    // nothing when none does.
    QCoro::Task<std::optional<QString>> load(QList<QUrl> candidates) const;

private:
    QPointer<QNetworkAccessManager> m_network;
};

} // namespace Lumora
