#pragma once

#include <QUrl>

namespace Lumora {

// Links to the maker's web services; the hosts are configuration (ServiceHosts), the paths are fixed.
class URLConstants {
public:
    URLConstants() = delete;

    static const QUrl &help();
    static const QUrl &faq();
    static const QUrl &permissionsFaq();
    // The analytics tracking endpoint; empty when no analytics host is configured.
    static const QUrl &matomo();

    // The web application's page of a drive: <web application>/app/drive/<id>.
    static QUrl lumora(qint64 driveId);
    // The release notes of one version in one language, in the download storage.
    static QUrl releaseNote(const QString &versionTag, const QString &languageCode);

    // One "/" and the component, percent-encoded where a path needs it.
    static QUrl appendingPathComponent(const QUrl &base, const QString &component);

private:
    static const QUrl &faqBase();
    static const QUrl &desktopClientStorage();
};

} // namespace Lumora
