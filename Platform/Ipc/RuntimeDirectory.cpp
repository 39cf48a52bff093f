/*
 * Picks, creates and checks the directory for socket and lock files, and builds the paths in it.
 * prepare() makes the directory if it is missing, then checks the type, owner and mode of whatever
 * stands at the path and throws on the first mismatch. Socket and lock paths both go through
 * entryPath(), which checks the name first.
 */
#include "Platform/Ipc/RuntimeDirectory.h"

#include "Platform/Ipc/IpcError.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

namespace {

constexpr mode_t privateMode = 0700;

IpcError refusal(const QString &path, const QString &why)
{
    return IpcError(IpcError::Kind::System, QStringLiteral("Runtime directory %1 %2").arg(path, why));
}

// Reads errno, so call it before anything else can overwrite the failed call's value.
QString systemReason()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

QString RuntimeDirectory::defaultPath(const QString &xdgRuntimeDir)
{
    // An unset variable arrives as an empty string, which is not absolute, so it leads to the /tmp
    // path.
    if (QDir::isAbsolutePath(xdgRuntimeDir))
        return QDir::cleanPath(xdgRuntimeDir + QStringLiteral("/lumora"));
    return QStringLiteral("/tmp/lumora-%1").arg(::geteuid());
}

RuntimeDirectory RuntimeDirectory::prepare(const QString &path)
{
    const QString cleanPath = QDir::cleanPath(path);
    const QByteArray native = QFile::encodeName(cleanPath);
    const bool created = ::mkdir(native.constData(), privateMode) == 0;
    // An entry that already exists is let through here and judged by the checks below.
    if (!created && errno != EEXIST)
        throw refusal(cleanPath, QStringLiteral("cannot be created: %1").arg(systemReason()));
    // The umask may have taken bits away from a directory we just made.
    if (created && ::chmod(native.constData(), privateMode) != 0)
        throw refusal(cleanPath, QStringLiteral("cannot be made private: %1").arg(systemReason()));

    // lstat, so a symbolic link planted in a shared /tmp is never followed.
    struct stat status {};
    if (::lstat(native.constData(), &status) != 0)
        throw refusal(cleanPath, QStringLiteral("cannot be read: %1").arg(systemReason()));
    if (!S_ISDIR(status.st_mode))
        throw refusal(cleanPath, QStringLiteral("is not a directory"));
    if (status.st_uid != ::geteuid())
        throw refusal(cleanPath, QStringLiteral("belongs to another user (uid %1)").arg(status.st_uid));
    // The mode of an existing directory is not repaired: 0755 is refused. The mask also covers the
    // setuid, setgid and sticky bits, so 01700 is refused as well.
    if ((status.st_mode & 07777) != privateMode)
        throw refusal(cleanPath, QStringLiteral("has mode %1 instead of 700").arg(status.st_mode & 07777, 0, 8));
    return RuntimeDirectory(cleanPath);
}

bool RuntimeDirectory::isValidName(const QString &name)
{
    // The two dots may not occur anywhere, so even "a..b" is refused.
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(QStringLiteral("..")) && !name.contains(QChar(0));
}

QString RuntimeDirectory::socketPath(const QString &name) const
{
    return entryPath(name, QStringLiteral(".sock"));
}

QString RuntimeDirectory::lockPath(const QString &name) const
{
    return entryPath(name, QStringLiteral(".lock"));
}

QString RuntimeDirectory::entryPath(const QString &name, const QString &suffix) const
{
    if (!isValidName(name))
        throw IpcError(IpcError::Kind::InvalidName, QStringLiteral("Invalid endpoint name \"%1\"").arg(name));
    return m_path + u'/' + name + suffix;
}

} // namespace Platform
