#include "Lumora/AppDelegate.h"
#include "Lumora/UI/MainWindow/MainWindowController.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/types.h>

namespace {

using namespace std::chrono_literals;

// The real programs found as the desktop finds them: the front end by its build-tree entry, the
// stand-in (in the engine's place) by its own. Every process writes its lines, prefixed with its
// pid and category, to one file the test watches.
class StartupHandOff : public ::testing::Test {
protected:
    StartupHandOff()
    {
        for (const char *folder : {"runtime", "data", "state", "config", "cache"})
            QDir(root.path()).mkpath(QString::fromLatin1(folder));
        QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile created(linesPath());
        EXPECT_TRUE(created.open(QIODevice::WriteOnly));
        watcher.addPath(linesPath());
        QObject::connect(&watcher, &QFileSystemWatcher::fileChanged, &watcher, [this] { readLines(); });
    }

    ~StartupHandOff() override
    {
        // The started processes are not our children: they are ended by pid, the front end
        // through its quit path.
        for (const qint64 pid : {frontEndPid, standinPid})
            if (pid > 0)
                ::kill(pid_t(pid), SIGTERM);
        for (const qint64 pid : {frontEndPid, standinPid})
            if (pid > 0)
                TestSupport::waitUntil([pid] { return hasEnded(pid); }, 10s);
    }

    // Gone, or only waiting to be reaped by whoever adopted it.
    static bool hasEnded(qint64 pid)
    {
        QFile status(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!status.open(QIODevice::ReadOnly))
            return true;
        const QByteArray fields = status.readAll();
        const qsizetype afterName = fields.lastIndexOf(')');
        return afterName < 0 || fields.mid(afterName + 2, 1) == "Z";
    }

    QString linesPath() const { return root.filePath(QStringLiteral("processes.log")); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const auto set = [&environment](const char *name, const QString &value) {
            environment.insert(QString::fromLatin1(name), value);
        };
        set("XDG_RUNTIME_DIR", root.filePath(QStringLiteral("runtime")));
        set("XDG_DATA_HOME", root.filePath(QStringLiteral("data")));
        set("XDG_DATA_DIRS", QStringLiteral(LUMORA_BUILD_SHARE));
        set("XDG_STATE_HOME", root.filePath(QStringLiteral("state")));
        set("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")));
        set("XDG_CACHE_HOME", root.filePath(QStringLiteral("cache")));
        set("QT_QPA_PLATFORM", QStringLiteral("offscreen"));
        set("QT_MESSAGE_PATTERN", QStringLiteral("%{pid} %{category}: %{message}"));
        set("QT_LOGGING_RULES", QStringLiteral("lumora.app.windows.info=true;lumora.standin.info=true"));
        environment.remove(QStringLiteral("LUMORA_LOGIN_ITEM_AGENT_NAME"));
        return environment;
    }

    void readLines()
    {
        QFile file(linesPath());
        if (!file.open(QIODevice::ReadOnly))
            return;
        lines = QString::fromUtf8(file.readAll());
        // The file may have been replaced; keep watching it.
        if (!watcher.files().contains(linesPath()))
            watcher.addPath(linesPath());
        static const QRegularExpression standinLine(QStringLiteral("^(\\d+) lumora\\.standin: "),
                                                    QRegularExpression::MultilineOption);
        if (const auto match = standinLine.match(lines); match.hasMatch())
            standinPid = match.captured(1).toLongLong();
        static const QRegularExpression shownLine(
            QStringLiteral("^(\\d+) lumora\\.app\\.windows: ") +
                QRegularExpression::escape(Lumora::AppDelegate::kMainWindowShown) + QStringLiteral("$"),
            QRegularExpression::MultilineOption);
        if (const auto match = shownLine.match(lines); match.hasMatch())
            frontEndPid = match.captured(1).toLongLong();
    }

    static QStringList commandLine(qint64 pid)
    {
        QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList arguments;
        for (const QByteArray &argument : file.readAll().split('\0'))
            if (!argument.isEmpty())
                arguments << QString::fromLocal8Bit(argument);
        return arguments;
    }

    QTemporaryDir root;
    QFileSystemWatcher watcher;
    QString lines;
    qint64 standinPid = 0;
    qint64 frontEndPid = 0;
};

TEST_F(StartupHandOff, WithoutAnEngineTheFrontEndHandsOffAndTheEngineStartsItAgain)
{
    ASSERT_TRUE(root.isValid());
    QProcess first;
    first.setProcessEnvironment(environment());
    // Inherited by what it starts, and by what they start.
    first.setStandardErrorFile(linesPath(), QIODevice::Append);
    first.setStandardOutputFile(linesPath(), QIODevice::Append);
    first.start(QStringLiteral(LUMORA_PROGRAM), {});
    ASSERT_TRUE(first.waitForStarted(10000));
    const qint64 firstPid = first.processId();

    // The hand-off: the engine is started and this front end leaves without waiting for it.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return first.state() == QProcess::NotRunning; }, 60s));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);

    // The engine starts the front end again, which connects and shows its window. The ceiling
    // is only a safety net: the wait ends on the line itself.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return frontEndPid > 0 && standinPid > 0; }, 60s)) << qPrintable(lines);
    EXPECT_NE(frontEndPid, firstPid);
    EXPECT_EQ(commandLine(standinPid).mid(1), QStringList{QStringLiteral("--synthesis")})
        << "the engine is asked to show the synthesis, through no shell";
    EXPECT_EQ(commandLine(frontEndPid).mid(1), QStringList()) << "the engine starts the front end plainly";
    EXPECT_TRUE(lines.contains(Lumora::AppDelegate::kContinuingLaunch)) << qPrintable(lines);

    // Connected to the engine, whose world has a signed-in user, the window leaves the preloading
    // screen for the main content.
    const QString preloading =
        QStringLiteral("%1 lumora.app.windows: %2")
            .arg(frontEndPid)
            .arg(Lumora::MainWindowController::screenShownLine(Lumora::WindowRoute::Kind::preloading));
    const QString mainContent =
        QStringLiteral("%1 lumora.app.windows: %2")
            .arg(frontEndPid)
            .arg(Lumora::MainWindowController::screenShownLine(Lumora::WindowRoute::Kind::mainWindow));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return lines.contains(mainContent); }, 60s)) << qPrintable(lines);
    EXPECT_LT(lines.indexOf(preloading), lines.indexOf(mainContent)) << qPrintable(lines);
}

} // namespace
