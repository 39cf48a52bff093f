#pragma once

#include <QString>

#include <optional>

namespace Platform {

// The engine's "I am running" marker: an exclusive flock on <dir>/<bundle id>.lock, held for
// as long as the engine runs. The kernel drops it when the process ends, however it ends.
class EngineLock {
public:
    // Takes the lock without waiting; nothing when another holder has it. Throws IpcError
    // (System) when the lock file cannot be opened.
    static std::optional<EngineLock> acquire(const QString &path);
    // Whether some process holds the lock, tested without waiting and without ever taking it
    // exclusively. Throws IpcError (System) when an existing lock file cannot be opened.
    static bool isHeld(const QString &path);

    EngineLock(EngineLock &&other) noexcept;
    EngineLock &operator=(EngineLock &&other) noexcept;
    ~EngineLock();

private:
    explicit EngineLock(int fd) : m_fd(fd) {}

    int m_fd = -1;
};

} // namespace Platform
