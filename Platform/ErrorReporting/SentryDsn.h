#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

namespace Platform {

// A Sentry data source name, "https://<public key>@<host>[:port]/[<path>/]<project>".
// Reports carry file paths and e-mail addresses, so only HTTPS is accepted, except plain
// HTTP to this machine's loopback address.
class SentryDsn {
public:
    static std::optional<SentryDsn> parse(const QString &text);

    const QString &text() const { return m_text; }
    const QString &publicKey() const { return m_publicKey; }
    const QString &projectId() const { return m_projectId; }
    // <scheme>://<host>[:port]/[<path>/]api/<project>/envelope/
    const QUrl &envelopeUrl() const { return m_envelopeUrl; }
    // The value of the X-Sentry-Auth header.
    QByteArray authHeader() const;

private:
    QString m_text;
    QString m_publicKey;
    QString m_projectId;
    QUrl m_envelopeUrl;
};

} // namespace Platform
