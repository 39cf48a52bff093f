/*
 * Checks how the launcher decides whether to start the engine: first from the lock, then from the
 * desktop entry, then from the result of the start itself. The fixture builds a small tree in a
 * temporary directory with a lock path, a program and a desktop entry, and a recording starter
 * takes the place of real process creation. A table drives the combinations and compares the
 * result, the start made and the one log line written. Two further tests cover a runtime directory
 * that cannot be used and the directory in which the lock is placed.
 */
#include "Lumora/Engine/DesktopEngineLauncher.h"
#include "Lumora/Engine/EngineIdentity.h"
#include "Platform/Ipc/EngineLock.h"
#include "Platform/Process/ProcessStarter.h"
#include "QuorvantixDI/SimpleResolver.h"
#include "support/LogCapture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

using Lumora::DesktopEngineLauncher;
using Lumora::EngineStartResult;
using StartKind = Lumora::EngineStartResult::Kind;

namespace {

struct Start {
    QString program;
    QStringList arguments;
    // Lets a whole list of starts be compared at once, so an extra start fails as clearly as a
    // wrong argument.
    bool operator==(const Start &) const = default;
};

class RecordingProcessStarter final : public Platform::ProcessStarter {
public:
    // Records the call even when it is set to fail. An empty return means the program was started;
    // a string is the reason it was not.
    std::optional<QString> startDetached(const QString &program, const QStringList &arguments) override
    {
        starts.push_back({program, arguments});
        return failure;
    }
    std::vector<Start> starts;
    std::optional<QString> failure;
};

enum class Engine { notRunning, running, unreadableLock };
enum class Entry { none, relative, notExecutable, executable };

// One case: the state of the world, the arguments this program was launched with, and what must
// come of them.
struct Row {
    const char *name;
    Engine engine;
    Entry entry;
    QStringList ownArguments;
    std::optional<QString> startFailure;
    StartKind expected;
    std::optional<QString> startedWith; // the one argument, when a start is expected
    QString logged;                     // exact, or the prefix for the lines ending in a reason
};

class DesktopEngineLauncherTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(applications())); }

    QString applications() const { return root.path() + "/share/applications"; }
    QString lockPath() const { return root.path() + "/engine.lock"; }
    QString enginePath() const { return root.path() + "/bin/engine"; }

    // Lays down the program and the desktop entry that points to it. With no entry asked for,
    // neither is written. For the relative case the program exists and can be executed, but the
    // entry names just "engine", so the missing path is the only ground for turning it down.
    void install(Entry entry)
    {
        if (entry == Entry::none)
            return;
        QDir().mkpath(root.path() + "/bin");
        QFile program(enginePath());
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        program.write("#!/bin/sh\n");
        program.close();
        const auto readable = QFile::ReadOwner | QFile::WriteOwner;
        // The not-executable case leaves out the execute bit altogether and keeps the program
        // otherwise the same.
        program.setPermissions(entry == Entry::notExecutable ? readable : readable | QFile::ExeOwner);
        // The entry is named after the engine's identifier, and the launcher is given only the
        // directory, so the name has to match for the entry to be found.
        QFile desktop(applications() + "/" + Lumora::EngineIdentity::bundleIdentifier() + ".desktop");
        ASSERT_TRUE(desktop.open(QIODevice::WriteOnly));
        desktop.write("[Desktop Entry]\nType=Application\nExec=" +
                      (entry == Entry::relative ? QByteArray("engine") : enginePath().toUtf8()) + " %u\n");
    }

    DesktopEngineLauncher launcher(std::function<QString()> lock)
    {
        // The lambda reads the fixture's directory, so a launcher must not outlive the fixture.
        // The starter is shared, which lets the test see what the launcher started.
        return DesktopEngineLauncher(
            std::move(lock), [this] { return QStringList{applications()}; }, starter,
            Lumora::Logger(Lumora::Logger::generalCategory(), container));
    }

    QTemporaryDir root;
    // Declared before the log capture, which is built on it.
    QuorvantixDI::SimpleResolver container;
    LumoraTest::LogCapture log{container};
    std::shared_ptr<RecordingProcessStarter> starter = std::make_shared<RecordingProcessStarter>();
};

} // namespace

TEST_F(DesktopEngineLauncherTest, DecidesFromTheLockTheEntryAndTheStart)
{
    using L = DesktopEngineLauncher;
    // Earlier grounds win: a running engine is reported although a working entry exists. Of the
    // program's own arguments only an exact "--settings" is passed on, even after "--synthesis";
    // "--settingsx" does not match, so that row expects "--synthesis". The entry's "%u" must not
    // turn up among the arguments.
    const std::vector<Row> rows = {
        {"running", Engine::running, Entry::executable, {}, {}, StartKind::alreadyRunning, {}, L::kAlreadyRunning},
        {"cannot tell",
         Engine::unreadableLock,
         Entry::executable,
         {},
         {},
         StartKind::undetermined,
         {},
         L::kUndeterminedPrefix},
        {"no entry", Engine::notRunning, Entry::none, {}, {}, StartKind::notFound, {}, L::kNotFound},
        {"relative program", Engine::notRunning, Entry::relative, {}, {}, StartKind::notFound, {}, L::kNotFound},
        {"not executable", Engine::notRunning, Entry::notExecutable, {}, {}, StartKind::notFound, {}, L::kNotFound},
        {"plain launch",
         Engine::notRunning,
         Entry::executable,
         {"lumora"},
         {},
         StartKind::launched,
         "--synthesis",
         L::kLaunched},
        {"settings passed on",
         Engine::notRunning,
         Entry::executable,
         {"lumora", "--settings"},
         {},
         StartKind::launched,
         "--settings",
         L::kLaunched},
        {"settings wins",
         Engine::notRunning,
         Entry::executable,
         {"lumora", "--synthesis", "--settings"},
         {},
         StartKind::launched,
         "--settings",
         L::kLaunched},
        {"other arguments",
         Engine::notRunning,
         Entry::executable,
         {"lumora", "--settingsx", "lumora://x"},
         {},
         StartKind::launched,
         "--synthesis",
         L::kLaunched},
        {"start fails",
         Engine::notRunning,
         Entry::executable,
         {"lumora"},
         "No such file",
         StartKind::failed,
         "--synthesis",
         L::kFailedPrefix},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Clears what the previous row installed; without this a "no entry" row could find an
        // older entry. The path stays the same and is created again on the next line.
        root.remove();
        ASSERT_TRUE(QDir().mkpath(applications()));
        starter->starts.clear();
        starter->failure = row.startFailure;
        install(row.entry);

        // Declared inside the loop so that the lock is held during the start below and released
        // before the next row.
        std::optional<Platform::EngineLock> held;
        if (row.engine == Engine::running)
            held = Platform::EngineLock::acquire(lockPath());
        // A lock path below a plain file cannot be opened, whoever runs the test.
        QFile(root.path() + "/plain").open(QIODevice::WriteOnly);
        const QString lock = row.engine == Engine::unreadableLock ? root.path() + "/plain/engine.lock" : lockPath();

        // Taken before the call, so the wait below can ask for exactly one new line per row.
        const qsizetype before = log.messages().size();
        const EngineStartResult result = launcher([lock] { return lock; }).startIfNeeded(row.ownArguments);
        EXPECT_EQ(result.kind, row.expected);
        if (row.startedWith) {
            const std::vector<Start> expected{Start{enginePath(), {*row.startedWith}}};
            EXPECT_EQ(starter->starts, expected);
        } else {
            EXPECT_TRUE(starter->starts.empty()) << "never started on a guess";
        }
        ASSERT_TRUE(TestSupport::waitUntil([&] { return log.messages().size() == before + 1; }));
        const QString line = log.messages().back();
        // A text ending in a space is a prefix that the reason follows; the others must match in
        // full. For "start fails" the line is the prefix followed by "No such file".
        if (row.logged.endsWith(u' ')) {
            EXPECT_TRUE(line.startsWith(row.logged)) << line.toStdString();
            EXPECT_FALSE(result.error.isEmpty());
            EXPECT_EQ(line, row.logged + result.error);
        } else {
            EXPECT_EQ(line, row.logged);
        }
        if (row.startFailure) {
            EXPECT_EQ(result.error, *row.startFailure);
        }
    }
}

TEST_F(DesktopEngineLauncherTest, ARuntimeDirectoryThatCannotBeUsedMeansCannotTell)
{
    install(Entry::executable);
    QFile(root.path() + "/notadir").open(QIODevice::WriteOnly);
    const QString runtimeDir = root.path() + "/notadir";
    // The lock path is worked out only when the launcher asks for it. A plain file sits where the
    // runtime directory should be, so no lock can be consulted, and the launcher starts nothing
    // although the entry is usable.
    const EngineStartResult result =
        launcher([runtimeDir] { return Lumora::EngineIdentity::lockPath(runtimeDir); }).startIfNeeded({});
    EXPECT_EQ(result.kind, StartKind::undetermined);
    EXPECT_TRUE(starter->starts.empty());
}

TEST(EngineIdentityTest, TheLockLivesInThePreparedRuntimeDirectory)
{
    QTemporaryDir root;
    const QString dir = root.path() + "/lumora";
    // Asking for the path also creates the directory: only its parent existed before, and the
    // check below finds it on disk.
    EXPECT_EQ(Lumora::EngineIdentity::lockPath(dir), dir + "/com.quorvantix.drive.desktopclient.lock");
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(dir).constData(), &status), 0);
    // The mask drops the file type and keeps the permission bits along with set-user, set-group
    // and sticky, so 0700 has to match exactly: owner access and nothing else.
    EXPECT_EQ(status.st_mode & 07777, 0700u);
}
