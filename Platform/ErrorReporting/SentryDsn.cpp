/*
 * Splits a DSN into public key, project id and envelope URL, or yields nothing when a part is
 * missing or the address is neither secure nor loopback.
 */
#include "Platform/ErrorReporting/SentryDsn.h"

#include "Platform/Network/SecureEndpoint.h"

namespace Platform {

std::optional<SentryDsn> SentryDsn::parse(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!isSecureOrLoopback(url) || url.userName().isEmpty())
        return std::nullopt;

    QString path = url.path();
    while (path.endsWith(u'/'))
        path.chop(1);
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString projectId = path.mid(slash + 1);
    if (projectId.isEmpty())
        return std::nullopt;
    // For the path "/a/b/42/" the project is "42", the prefix "/a/b" and the envelope path
    // "/a/b/api/42/envelope/"; for "/42" the prefix is empty.
    const QString prefix = slash > 0 ? path.left(slash) : QString();

    SentryDsn dsn;
    dsn.m_text = text.trimmed();
    dsn.m_publicKey = url.userName();
    dsn.m_projectId = projectId;
    QUrl envelope;
    envelope.setScheme(url.scheme());
    envelope.setHost(url.host());
    // Without an explicit port this passes -1, which leaves it unset.
    envelope.setPort(url.port());
    envelope.setPath(prefix + QStringLiteral("/api/") + projectId + QStringLiteral("/envelope/"));
    dsn.m_envelopeUrl = envelope;
    return dsn;
}

QByteArray SentryDsn::authHeader() const
{
    return "Sentry sentry_version=7, sentry_client=lumora-reporter/1.0, sentry_key=" + m_publicKey.toUtf8();
}

} // namespace Platform
