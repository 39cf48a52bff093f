#pragma once

#include "LumoraCore/Models/DTOs/VersionInfo.h"

#include <memory>

class QNetworkAccessManager;

namespace Platform {
class URLOpening;
}

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class LumoraLocalizable;
class ServiceHosts;
class UpdateDialogWindowController;
class UpdaterRequesting;

// What an update dialog needs; the presenter's factory makes each dialog from it.
struct UpdateDialogServices {
    std::shared_ptr<UpdaterRequesting> updater;
    QuorvantixDI::SimpleResolvable *container = nullptr;
    const LumoraLocalizable *texts = nullptr;
    const ServiceHosts *hosts = nullptr;
    QNetworkAccessManager *network = nullptr;
    Platform::URLOpening *opener = nullptr;
    QString currentVersion;
    QString languageCode;
};

// The dialog for one offered version: its actions, its view, and the release notes fetched
// once it exists (the box appears when they arrive).
UpdateDialogWindowController *makeUpdateDialog(const VersionInfo &versionInfo, const UpdateDialogServices &services);

} // namespace Lumora
