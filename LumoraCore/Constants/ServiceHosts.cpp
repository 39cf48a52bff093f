#include "LumoraCore/Constants/ServiceHosts.h"

#include "Platform/Network/SecureEndpoint.h"

namespace Lumora {

namespace {

QString configuredText(const QSettings &store, const char *key)
{
    const QVariant value = store.value(QString::fromLatin1(key));
    return value.typeId() == QMetaType::QString ? value.toString().trimmed() : QString();
}

// https://<host> when the setting is a plain host name, else the default (empty: no service).
QUrl hostUrl(const QSettings &store, const char *key, const char *neutralDefault)
{
    const QString configured = configuredText(store, key);
    const QString host = Platform::isPlainHostName(configured) ? configured : QString::fromLatin1(neutralDefault);
    if (host.isEmpty())
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(host);
    return url;
}

} // namespace

ServiceHosts::ServiceHosts(const QSettings &store)
    : m_website(hostUrl(store, "hosts/website", "www.lumora.example")),
      m_faq(hostUrl(store, "hosts/faq", "faq.lumora.example")),
      m_downloadStorage(hostUrl(store, "hosts/download", "download.lumora.example")),
      m_analytics(hostUrl(store, "hosts/analytics", "")),
      m_webApplication(hostUrl(store, "hosts/webApplication", "app.lumora.example")),
      m_shop(hostUrl(store, "hosts/shop", "shop.lumora.example")),
      m_errorReportingDsn(configuredText(store, "errorReporting/dsn"))
{
}

const ServiceHosts &ServiceHosts::current()
{
    static const ServiceHosts hosts(
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Lumora"), QStringLiteral("Lumora")));
    return hosts;
}

} // namespace Lumora
