/*
 * Turns configured host names into URLs: each URL accessor only picks a settings key, and
 * hostUrl() does the rest. The settings are shared, read-only here and dereferenced unchecked, so
 * the pointer given to the constructor must not be null.
 */
#include "LumoraCore/Constants/ServiceHosts.h"

#include "Platform/Settings/Settings.h"
#include "Platform/Settings/SettingsKeys.h"

namespace Lumora {

namespace {

// https://<host>, or nothing when the host is empty (a service without a default).
QUrl hostUrl(const Platform::Settings &settings, const Platform::SettingsKey<QString> &key)
{
    const QString host = settings.hostName(key);
    // Without this return the URL would still carry its scheme, and isEmpty() would no longer tell
    // callers that the service is not configured.
    if (host.isEmpty())
        return {};
    // The host is set as a component, not joined into text and parsed, so a value such as "host/x"
    // cannot add a path.
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(host);
    return url;
}

} // namespace

SettingsServiceHosts::SettingsServiceHosts(std::shared_ptr<const Platform::Settings> settings)
    : m_settings(std::move(settings))
{
}

QUrl SettingsServiceHosts::website() const
{
    return hostUrl(*m_settings, Platform::SettingsKeys::websiteHost);
}

QUrl SettingsServiceHosts::faq() const
{
    return hostUrl(*m_settings, Platform::SettingsKeys::faqHost);
}

QUrl SettingsServiceHosts::downloadStorage() const
{
    return hostUrl(*m_settings, Platform::SettingsKeys::downloadHost);
}

QUrl SettingsServiceHosts::analytics() const
{
    return hostUrl(*m_settings, Platform::SettingsKeys::analyticsHost);
}

QUrl SettingsServiceHosts::webApplication() const
{
    return hostUrl(*m_settings, Platform::SettingsKeys::webApplicationHost);
}

QUrl SettingsServiceHosts::shop() const
{
    return hostUrl(*m_settings, Platform::SettingsKeys::shopHost);
}

QString SettingsServiceHosts::errorReportingDsn() const
{
    // A value of blanks alone becomes empty and so counts as not configured.
    return m_settings->value(Platform::SettingsKeys::errorReportingDsn).trimmed();
}

} // namespace Lumora
