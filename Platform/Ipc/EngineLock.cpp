#include "Platform/Ipc/EngineLock.h"

#include "Platform/Ipc/IpcError.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace Platform {

namespace {

IpcError lockError(const QString &path, const char *what)
{
    return IpcError(IpcError::Kind::System,
                    QStringLiteral("Lock file %1 %2: %3")
                        .arg(path, QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno))));
}

// Opens the lock file and tries a non-blocking flock. Returns the open descriptor with the
// lock taken, -1 when another holder has it; missing is returned for a file that does not
// exist when it is not to be created.
struct Attempt {
    int fd = -1;
    bool missing = false;
};

Attempt tryLock(const QString &path, int openFlags, int operation)
{
    const int fd = ::open(QFile::encodeName(path).constData(), openFlags | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (errno == ENOENT && !(openFlags & O_CREAT))
            return {-1, true};
        throw lockError(path, "cannot be opened");
    }
    if (::flock(fd, operation | LOCK_NB) == 0)
        return {fd, false};
    const int failure = errno;
    ::close(fd);
    errno = failure;
    if (failure == EWOULDBLOCK)
        return {};
    throw lockError(path, "cannot be locked");
}

} // namespace

std::optional<EngineLock> EngineLock::acquire(const QString &path)
{
    const Attempt attempt = tryLock(path, O_RDWR | O_CREAT, LOCK_EX);
    if (attempt.fd < 0)
        return std::nullopt;
    return EngineLock(attempt.fd);
}

bool EngineLock::isHeld(const QString &path)
{
    // A shared lock conflicts with the engine's exclusive one but not with another probe.
    const Attempt attempt = tryLock(path, O_RDONLY, LOCK_SH);
    if (attempt.missing)
        return false;
    if (attempt.fd < 0)
        return true;
    ::close(attempt.fd);
    return false;
}

EngineLock::EngineLock(EngineLock &&other) noexcept : m_fd(std::exchange(other.m_fd, -1))
{
}

EngineLock &EngineLock::operator=(EngineLock &&other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

EngineLock::~EngineLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

} // namespace Platform
