#pragma once

#include <QString>

namespace Platform {

// The private directory that holds the channel's sockets and the engine's lock file. It must
// be a real directory owned by us with mode 0700, so no other user can reach or replace a
// socket in it.
class RuntimeDirectory {
public:
    // $XDG_RUNTIME_DIR/lumora, or /tmp/lumora-<uid> when XDG_RUNTIME_DIR is unset (or not an
    // absolute path, which the XDG rules say to ignore).
    static QString defaultPath(const QString &xdgRuntimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR"));
    // Creates the directory with mode 0700 when missing. Throws IpcError (System) when it
    // cannot be created, is not a directory, belongs to another user or has another mode.
    static RuntimeDirectory prepare(const QString &path);

    // A socket or lock name may not hold "/", ".." or a NUL, nor be empty.
    static bool isValidName(const QString &name);

    const QString &path() const { return m_path; }
    // <dir>/<name>.sock. Throws IpcError (InvalidName) for a name isValidName refuses.
    QString socketPath(const QString &name) const;
    // <dir>/<name>.lock, with the same check.
    QString lockPath(const QString &name) const;

private:
    explicit RuntimeDirectory(QString path) : m_path(std::move(path)) {}
    QString entryPath(const QString &name, const QString &suffix) const;

    QString m_path;
};

} // namespace Platform
