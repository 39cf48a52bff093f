#pragma once

#include <QSettings>
#include <QString>
#include <QUrl>

namespace Lumora {

// Where the maker's services live: configuration in ~/.config/Lumora/Lumora.conf, plain host
// names under "hosts/website", "hosts/faq", "hosts/download", "hosts/analytics",
// "hosts/webApplication" and "hosts/shop", and the error-reporting address under "errorReporting/dsn".
// A missing or malformed host gives way to a neutral default that reaches no real service;
// analytics and error reporting have none, so nothing is sent unless it is configured.
class ServiceHosts {
public:
    explicit ServiceHosts(const QSettings &store);
    // Read once, on first use, from the standard settings file.
    static const ServiceHosts &current();

    const QUrl &website() const { return m_website; }
    const QUrl &faq() const { return m_faq; }
    const QUrl &downloadStorage() const { return m_downloadStorage; }
    // Empty when not configured.
    const QUrl &analytics() const { return m_analytics; }
    const QUrl &webApplication() const { return m_webApplication; }
    const QUrl &shop() const { return m_shop; }
    // Empty when not configured.
    const QString &errorReportingDsn() const { return m_errorReportingDsn; }

private:
    QUrl m_website;
    QUrl m_faq;
    QUrl m_downloadStorage;
    QUrl m_analytics;
    QUrl m_webApplication;
    QUrl m_shop;
    QString m_errorReportingDsn;
};

} // namespace Lumora
