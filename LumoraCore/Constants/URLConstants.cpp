/*
 * Builds links by appending a path to a host obtained from ServiceHosts, with drive ids written in
 * decimal. releaseNote() is the one that also takes text from its caller, so it checks the
 * language code and passes the file name through pathSegment() before appending it.
 */
#include "LumoraCore/Constants/URLConstants.h"

#include "LumoraCore/Constants/ServiceHosts.h"
#include "Platform/Network/UrlPath.h"

#include <QRegularExpression>

namespace Lumora {

using Platform::appendingPath;

QUrl URLConstants::help(const ServiceHosts &hosts)
{
    return appendingPath(hosts.website(), QStringLiteral("gtl/help"));
}

QUrl URLConstants::faq(const ServiceHosts &hosts)
{
    return appendingPath(hosts.faq(), QStringLiteral("2923"));
}

QUrl URLConstants::permissionsFaq(const ServiceHosts &hosts)
{
    return appendingPath(hosts.faq(), QStringLiteral("2935"));
}

QUrl URLConstants::matomo(const ServiceHosts &hosts)
{
    return appendingPath(hosts.analytics(), QStringLiteral("matomo.php"));
}

QUrl URLConstants::lumora(const ServiceHosts &hosts, qint64 driveId)
{
    // QString::number() ignores the locale, so drive 1234567 gives app/drive/1234567 without group
    // separators.
    return appendingPath(hosts.webApplication(), QStringLiteral("app/drive/") + QString::number(driveId));
}

QUrl URLConstants::releaseNote(const ServiceHosts &hosts, const QString &versionTag, const QString &languageCode)
{
    // The code names a file on the server: anything but a plain language code could reach
    // another one.
    static const QRegularExpression languageCodePattern(QStringLiteral("^[A-Za-z]{2,3}$"));
    // "fr" and "deu" pass, while "fr-CH" and an empty code give an empty URL, so callers have to
    // drop the region first.
    if (!languageCodePattern.match(languageCode).hasMatch())
        return {};
    // Tag 3.1.0 with code fr gives Lumora-3.1.0-macos-fr.html; the letter case of the code is
    // kept.
    const QString file =
        QStringLiteral("Lumora-") + versionTag + QStringLiteral("-macos-") + languageCode + QStringLiteral(".html");
    // The folder is appended with its slash as a separator. The file name goes through
    // pathSegment() because the tag is not checked above and could hold a slash itself.
    return appendingPath(appendingPath(hosts.downloadStorage(), QStringLiteral("drive/desktopclient")),
                         Platform::pathSegment(file));
}

QUrl URLConstants::shop(const ServiceHosts &hosts, qint64 driveId)
{
    return appendingPath(hosts.shop(), QStringLiteral("order/drive/") + QString::number(driveId));
}

} // namespace Lumora
