#pragma once

#include "LumoraResources/Assets/ImageAsset.h"

#include <QString>
#include <QUrl>

namespace Lumora {

class LumoraLocalizable;
class ServiceHosts;

// A page of the drive's web application that the home page links to.
struct WebFolder {
    int id;
    QString name;
    ImageAsset icon;
    QString path;
    QString matomo;

    // The drive's web application page (by the drive's web id) with path appended.
    QUrl url(const ServiceHosts &hosts, qint64 driveID) const;

    static WebFolder favorites(const LumoraLocalizable &texts);
    static WebFolder sharedWithMe(const LumoraLocalizable &texts);
    static WebFolder LumoraHome(const LumoraLocalizable &texts);
    static WebFolder trash(const LumoraLocalizable &texts);

    friend bool operator==(const WebFolder &, const WebFolder &) = default;
};

} // namespace Lumora
