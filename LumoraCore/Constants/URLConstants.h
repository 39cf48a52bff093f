#pragma once

#include <QUrl>

namespace Lumora {

class ServiceHosts;

// Links to the maker's web services; the hosts are configuration (ServiceHosts), read when a link
// is built, the paths are fixed.
class URLConstants {
public:
    URLConstants() = delete;

    static QUrl help(const ServiceHosts &hosts);
    static QUrl faq(const ServiceHosts &hosts);
    static QUrl permissionsFaq(const ServiceHosts &hosts);
    // The analytics tracking endpoint; empty when no analytics host is configured.
    static QUrl matomo(const ServiceHosts &hosts);

    // The web application's page of a drive: <web application>/app/drive/<id>.
    static QUrl lumora(const ServiceHosts &hosts, qint64 driveId);
    // The release notes of one version in one language, in the download storage; the tag is one
    // path segment. Empty unless the language code is two or three letters.
    static QUrl releaseNote(const ServiceHosts &hosts, const QString &versionTag, const QString &languageCode);
    // The shop's page of a drive: <shop>/order/drive/<id>.
    static QUrl shop(const ServiceHosts &hosts, qint64 driveId);
};

} // namespace Lumora
