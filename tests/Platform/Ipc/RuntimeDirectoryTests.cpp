/*
 * Checks the directory that holds the sockets and lock files, and the engine lock itself, against
 * the real file system. Tests build entries in a temporary directory, pass them to prepare() and
 * look at the resulting path and mode or the kind of error thrown. The lock test then takes, moves
 * and releases a lock while probing it from the same process.
 */
#include "Platform/Ipc/EngineLock.h"
#include "Platform/Ipc/IpcError.h"
#include "Platform/Ipc/RuntimeDirectory.h"

#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

using namespace Platform;

namespace {

// Uses lstat so that a symbolic link is described itself and not its target. The mask drops the
// file type and keeps the permission bits along with setuid, setgid and sticky.
mode_t modeOf(const QString &path)
{
    struct stat status {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0);
    return status.st_mode & 07777;
}

// Runs the attempt and returns the kind of error it throws. If nothing is thrown, the failure is
// recorded and RemoteError returned, a kind that none of the callers expects.
IpcError::Kind refusalKind(const std::function<void()> &attempt)
{
    try {
        attempt();
    } catch (const IpcError &error) {
        return error.kind();
    }
    ADD_FAILURE() << "was accepted";
    return IpcError::Kind::RemoteError;
}

} // namespace

TEST(RuntimeDirectoryTest, DefaultPathFollowsXdgRuntimeDir)
{
    EXPECT_EQ(RuntimeDirectory::defaultPath("/run/user/1000"), "/run/user/1000/lumora");
    const QString fallback = QStringLiteral("/tmp/lumora-%1").arg(::geteuid());
    // An empty or relative value cannot name a fixed place, so both fall back to a path that
    // carries the effective uid and differs between users.
    EXPECT_EQ(RuntimeDirectory::defaultPath(""), fallback);
    EXPECT_EQ(RuntimeDirectory::defaultPath("relative/dir"), fallback);
}

TEST(RuntimeDirectoryTest, CreatesAPrivateDirectoryEvenUnderAWideUmask)
{
    QTemporaryDir temporary;
    const QString path = temporary.filePath("lumora");
    // This mask strips all permission bits from whatever mkdir asks for, so 0700 can come out only
    // if prepare() sets the mode explicitly. The mask belongs to the whole process and is put back
    // before the checks.
    const mode_t previous = ::umask(0777);
    const RuntimeDirectory directory = RuntimeDirectory::prepare(path);
    ::umask(previous);

    EXPECT_EQ(directory.path(), path);
    EXPECT_EQ(modeOf(path), 0700u);
    EXPECT_EQ(RuntimeDirectory::prepare(path + "/").path(), path); // an existing one of ours is fine
}

TEST(RuntimeDirectoryTest, RefusesADirectoryThatIsNotPrivatelyOurs)
{
    QTemporaryDir temporary;
    const auto made = [&](const char *name, mode_t mode) {
        const QString path = temporary.filePath(name);
        EXPECT_EQ(::mkdir(QFile::encodeName(path).constData(), mode), 0);
        // mkdir's mode is reduced by the umask, chmod's is not, so the second call guarantees the
        // exact mode.
        EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
        return path;
    };
    const QString wideOpen = made("wide", 0755);
    const QString ours = made("ours", 0700);
    const QString link = temporary.filePath("link");
    ASSERT_TRUE(QFile::link(ours, link));
    const QString file = temporary.filePath("file");
    QFile(file).open(QIODevice::WriteOnly);

    // The link is refused even though it leads to a directory that would pass, and the last path
    // shows that missing parents are not created.
    for (const QString &path : {wideOpen, link, file, temporary.filePath("missing/lumora")})
        EXPECT_EQ(refusalKind([&] { RuntimeDirectory::prepare(path); }), IpcError::Kind::System) << path.toStdString();
    EXPECT_EQ(modeOf(wideOpen), 0755u) << "a refused directory is left alone";

    if (::geteuid() != 0)
        GTEST_SKIP() << "handing a directory to another user needs root";
    // Mode and type are right here and just the owner is wrong, so the refusal must come from the
    // ownership check.
    const QString foreign = made("foreign", 0700);
    ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
    EXPECT_EQ(refusalKind([&] { RuntimeDirectory::prepare(foreign); }), IpcError::Kind::System);
}

TEST(RuntimeDirectoryTest, EndpointNamesCannotLeaveTheDirectory)
{
    QTemporaryDir temporary;
    const RuntimeDirectory directory = RuntimeDirectory::prepare(temporary.filePath("lumora"));
    EXPECT_EQ(directory.socketPath("agent.gui-1"), directory.path() + "/agent.gui-1.sock");
    EXPECT_EQ(directory.lockPath("com.quorvantix.drive.desktopclient"),
              directory.path() + "/com.quorvantix.drive.desktopclient.lock");

    // Single dots are allowed, as in "agent.gui-1", but two in a row are refused even inside a
    // name. The embedded zero matters because system calls would end the path there.
    for (const QString &name : {QString(), QString("a/b"), QString(".."), QString("a..b"), QString("../x"),
                                QString("x") + QChar(0) + QString("y")}) {
        EXPECT_FALSE(RuntimeDirectory::isValidName(name));
        EXPECT_EQ(refusalKind([&] { directory.socketPath(name); }), IpcError::Kind::InvalidName);
        EXPECT_EQ(refusalKind([&] { directory.lockPath(name); }), IpcError::Kind::InvalidName);
    }
}

TEST(EngineLockTest, HeldWhileTheHolderKeepsItAndTestingNeverTakesIt)
{
    QTemporaryDir temporary;
    const QString path = RuntimeDirectory::prepare(temporary.filePath("lumora")).lockPath("engine");

    EXPECT_FALSE(EngineLock::isHeld(path)) << "no lock file yet";
    {
        std::optional<EngineLock> lock = EngineLock::acquire(path);
        ASSERT_TRUE(lock);
        EXPECT_TRUE(EngineLock::isHeld(path));
        EXPECT_FALSE(EngineLock::acquire(path)) << "a second engine must not start";
        EngineLock moved = std::move(*lock);
        // Destroys the object that was moved from. The lock must now belong to moved and last
        // until the end of the block.
        lock.reset();
        EXPECT_TRUE(EngineLock::isHeld(path)) << "moving keeps the lock";
    }
    EXPECT_FALSE(EngineLock::isHeld(path));
    // Asks again because the first probe could itself have left the file locked.
    EXPECT_FALSE(EngineLock::isHeld(path)) << "a probe leaves no lock behind";
    EXPECT_TRUE(EngineLock::acquire(path));
}
