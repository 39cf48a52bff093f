#include "LumoraCore/Constants/URLConstants.h"

#include "LumoraCore/Constants/ServiceHosts.h"

namespace Lumora {

namespace {

QUrl withPath(const QUrl &host, const QString &path)
{
    if (host.isEmpty())
        return {};
    QUrl url = host;
    QString base = url.path(QUrl::FullyEncoded);
    while (base.endsWith(u'/'))
        base.chop(1);
    url.setPath(base + path, QUrl::TolerantMode);
    return url;
}

} // namespace

QUrl URLConstants::appendingPathComponent(const QUrl &base, const QString &component)
{
    QUrl url = base;
    QString path = url.path(QUrl::FullyDecoded);
    if (!path.endsWith(u'/'))
        path += u'/';
    url.setPath(path + component, QUrl::DecodedMode);
    return url;
}

const QUrl &URLConstants::help()
{
    static const QUrl value = withPath(ServiceHosts::current().website(), QStringLiteral("/gtl/help"));
    return value;
}

const QUrl &URLConstants::faqBase()
{
    static const QUrl value = ServiceHosts::current().faq();
    return value;
}

const QUrl &URLConstants::faq()
{
    static const QUrl value = appendingPathComponent(faqBase(), QStringLiteral("2923"));
    return value;
}

const QUrl &URLConstants::permissionsFaq()
{
    static const QUrl value = appendingPathComponent(faqBase(), QStringLiteral("2935"));
    return value;
}

const QUrl &URLConstants::desktopClientStorage()
{
    static const QUrl value =
        withPath(ServiceHosts::current().downloadStorage(), QStringLiteral("/drive/desktopclient"));
    return value;
}

const QUrl &URLConstants::matomo()
{
    static const QUrl value = withPath(ServiceHosts::current().analytics(), QStringLiteral("/matomo.php"));
    return value;
}

QUrl URLConstants::lumora(qint64 driveId)
{
    const QUrl base = withPath(ServiceHosts::current().webApplication(), QStringLiteral("/app/drive/"));
    return QUrl(base.toString() + QString::number(driveId));
}

QUrl URLConstants::releaseNote(const QString &versionTag, const QString &languageCode)
{
    return appendingPathComponent(desktopClientStorage(), QStringLiteral("Lumora-") + versionTag +
                                                              QStringLiteral("-macos-") + languageCode +
                                                              QStringLiteral(".html"));
}

} // namespace Lumora
