#pragma once

#include <QString>
#include <QUrl>

namespace Lumora {

// Where the maker's services live. These are configuration, read once from the environment
// (LUMORA_WEBSITE_URL, LUMORA_FAQ_URL, LUMORA_DOWNLOAD_URL, LUMORA_ANALYTICS_URL,
// LUMORA_WEBAPP_URL, LUMORA_ERROR_REPORTING_DSN). The defaults are neutral; analytics and error
// reporting have none, so nothing is sent anywhere unless it is configured.
class ServiceHosts {
public:
    ServiceHosts() = delete;

    static const QUrl &website();
    static const QUrl &faq();
    static const QUrl &downloadStorage();
    // Empty when not configured.
    static const QUrl &analytics();
    static const QUrl &webApplication();
    // Empty when not configured.
    static const QString &errorReportingDsn();
};

} // namespace Lumora
