/*
 * Each accessor builds its value on the first call, from one environment variable or a built-in
 * default, keeps it in a function-local static and returns a reference to it. A variable changed
 * after that call has no effect until the process restarts.
 */
#include "LumoraCore/Utils/Constants/ServiceHosts.h"

namespace Lumora {

namespace {

QUrl configuredUrl(const char *variable, const QString &fallback)
{
    const QString configured = qEnvironmentVariable(variable).trimmed();
    // An unset, empty or blank variable selects the fallback. StrictMode turns a malformed value
    // into an invalid QUrl instead of repairing it.
    return QUrl(configured.isEmpty() ? fallback : configured, QUrl::StrictMode);
}

} // namespace

const QUrl &ServiceHosts::website()
{
    static const QUrl value = configuredUrl("LUMORA_WEBSITE_URL", QStringLiteral("https://www.quorvantix.example"));
    return value;
}

const QUrl &ServiceHosts::faq()
{
    static const QUrl value = configuredUrl("LUMORA_FAQ_URL", QStringLiteral("https://faq.quorvantix.example"));
    return value;
}

const QUrl &ServiceHosts::downloadStorage()
{
    static const QUrl value =
        configuredUrl("LUMORA_DOWNLOAD_URL", QStringLiteral("https://download.quorvantix.example"));
    return value;
}

const QUrl &ServiceHosts::analytics()
{
    static const QUrl value = configuredUrl("LUMORA_ANALYTICS_URL", QString());
    return value;
}

const QUrl &ServiceHosts::webApplication()
{
    static const QUrl value = configuredUrl("LUMORA_WEBAPP_URL", QStringLiteral("https://app.quorvantix.example"));
    return value;
}

const QString &ServiceHosts::errorReportingDsn()
{
    static const QString value = qEnvironmentVariable("LUMORA_ERROR_REPORTING_DSN").trimmed();
    return value;
}

} // namespace Lumora
