#pragma once

#include <QString>

namespace Lumora {

// How the front end finds the synchronisation engine application.
struct EngineIdentity {
    // Names its desktop entry (<id>.desktop) and its lock file (<id>.lock).
    static QString bundleIdentifier() { return QStringLiteral("com.quorvantix.drive.desktopclient"); }
    // The launch arguments shared with the engine.
    static QString synthesisArgument() { return QStringLiteral("--synthesis"); }
    static QString settingsArgument() { return QStringLiteral("--settings"); }

    // The lock the engine holds while it runs, in the private runtime directory at runtimeDir
    // (prepared first: created 0700 when missing). Throws IpcError when that directory cannot
    // be used.
    static QString lockPath(const QString &runtimeDir);
};

} // namespace Lumora
