#pragma once

#include <QString>

namespace Lumora {

// Process-wide fixed values. The computed ones are computed once, on first use.
class Constants {
public:
    Constants() = delete;

    // Names the log folder and the About panel.
    static const QString &appName();
    // The subsystem of every logger.
    static const QString &bundleID();
    // The on-demand files extension.
    static const QString &nimbraBundleID();
    // The node id of a drive's root folder.
    static const QString &lumoraRootNodeId();
    // The analytics site identifier.
    static const QString &matomoId();
};

} // namespace Lumora
