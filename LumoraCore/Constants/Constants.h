#pragma once

#include <QString>

namespace Lumora {

class BundleInfo;

// Process-wide fixed values. The computed ones are computed once, on first use.
class Constants {
public:
    Constants() = delete;

    // Names the log folder, the About panel and the application menu's titles.
    static const QString &appName();
    // The given Info's name when it is text, else "Lumora".
    static QString appNameOf(const BundleInfo &info);
    // The subsystem of every logger: the compiled-in Info's identifier, its only source.
    static const QString &bundleID();
    // The identifier the given Info holds; empty when it holds none.
    static QString bundleIDOf(const BundleInfo &info);
    // The on-demand files extension.
    static const QString &nimbraBundleID();
    // The node id of a drive's root folder.
    static const QString &lumoraRootNodeId();
    // The analytics site identifier.
    static const QString &matomoId();
};

} // namespace Lumora
