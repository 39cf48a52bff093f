/*
 * Drives the log service with a fixed clock, a fixed thread id, and a writer and reporter that
 * record what they get. Messages go to the reporter at every level, and to the writer as formatted
 * lines when file logging is on and the level reaches the minimum. Lines pass through a queue, so
 * the tests flush or destroy the service before they look at them. The last test builds the
 * service from stored settings and reads real files instead.
 */
#include "LumoraCore/Logging/LogService.h"

#include "LumoraCore/Logging/LastKnownLogLevel.h"
#include "Platform/Settings/SettingsKeys.h"
#include "Platform/Settings/UserDefaults.h"
#include "Platform/Settings/UserDefaultsSettings.h"
#include "support/RecordingFileWriter.h"
#include "support/RecordingReporters.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

using namespace Lumora;
using LumoraTest::RecordedLines;
using LumoraTest::RecordingFileWriter;
using LumoraTest::RecordingSentryLogReporter;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QTimeZone kLogServiceUtc(QByteArrayLiteral("UTC"));
const QDateTime kNow(QDate(2024, 3, 5), QTime(14, 7, 9, 42), kLogServiceUtc);

struct LogServiceFixture : testing::Test {
    // The service shares the recorded lines and the reporter with the fixture, so both can still
    // be read after the service is destroyed.
    std::unique_ptr<LogService> makeService(LogLevel minimum = LogLevel::debug, bool enabled = true)
    {
        return std::make_unique<LogService>(
            LogLineFormatter(kLogServiceUtc), std::make_unique<RecordingFileWriter>(lines), reporter,
            [] { return kNow; }, [] { return QStringLiteral("48213"); }, minimum, enabled);
    }

    std::shared_ptr<RecordedLines> lines = std::make_shared<RecordedLines>();
    std::shared_ptr<RecordingSentryLogReporter> reporter = std::make_shared<RecordingSentryLogReporter>();
};

} // namespace

TEST_F(LogServiceFixture, EveryLevelIsABreadcrumbErrorsAndFatalsAreAlsoCapturedAndTheMinimumOnlyGatesTheFile)
{
    // With this minimum the five levels give five breadcrumbs, two captures and three file lines.
    auto service = makeService(LogLevel::warning);
    for (const LogLevel level : LogLevel::allCases())
        service->log(level, "XPC", "at " + level.name(), "LumoraCore/XPC/Conn.cpp", 7);
    service->flush();

    ASSERT_EQ(reporter->breadcrumbs.size(), 5u);
    EXPECT_EQ(reporter->breadcrumbs[0], (LogEvent{kNow, LogLevel::debug, "XPC", "48213", "Conn.cpp", 7, "at debug"}));
    ASSERT_EQ(reporter->captures.size(), 2u);
    EXPECT_EQ(reporter->captures[0].level, LogLevel::error);
    EXPECT_EQ(reporter->captures[1].level, LogLevel::fatal);
    EXPECT_THAT(lines->snapshot(), ElementsAre("2024-03-05 14:07:09:042 [W] (48213) Conn.cpp:7 - at warning",
                                               "2024-03-05 14:07:09:042 [C] (48213) Conn.cpp:7 - at error",
                                               "2024-03-05 14:07:09:042 [F] (48213) Conn.cpp:7 - at fatal"));
}

TEST_F(LogServiceFixture, LineBreaksAreEscapedEverywhereAndFileNamesLoseTheirFolders)
{
    auto service = makeService();
    service->log(LogLevel::error, "general", "first\nsecond\r\n", "LumoraCore/Logging/LogService", 1);
    // A backslash followed by n that is already in the message is left alone; backslashes are not
    // doubled.
    service->log(LogLevel::info, "general", "a\\n stays", "LogService.cpp", 2);
    // With nothing but slashes there is no name to take, so the whole text is kept. Trailing
    // slashes are skipped otherwise, so the next path gives x.h.
    service->log(LogLevel::info, "general", "m", "///", 3);
    service->log(LogLevel::info, "general", "m", "/abs/path//x.h/", 4);
    service->flush();

    EXPECT_THAT(lines->snapshot(),
                ElementsAre("2024-03-05 14:07:09:042 [C] (48213) LogService:1 - first\\nsecond\\r\\n",
                            "2024-03-05 14:07:09:042 [I] (48213) LogService.cpp:2 - a\\n stays",
                            "2024-03-05 14:07:09:042 [I] (48213) ///:3 - m",
                            "2024-03-05 14:07:09:042 [I] (48213) x.h:4 - m"));
    // The reporter gets the escaped text too, so escaping is not left to the file line.
    EXPECT_EQ(reporter->breadcrumbs[0].message, "first\\nsecond\\r\\n");
    EXPECT_EQ(reporter->captures[0].message, "first\\nsecond\\r\\n");
}

TEST_F(LogServiceFixture, ConfigureFileLoggingWritesOneChangeLineAndAppliesToLaterCalls)
{
    auto service = makeService(LogLevel::debug, false);
    service->log(LogLevel::error, "data", "not written: logging is off", "f.cpp", 1);
    service->configureFileLogging(false, LogLevel::debug); // the values in force: nothing
    service->configureFileLogging(true, LogLevel::info);
    service->log(LogLevel::debug, "data", "below the new minimum", "f.cpp", 2);
    service->log(LogLevel::info, "data", "written", "f.cpp", 3);
    service->configureFileLogging(false, LogLevel::info); // switched off: no line
    service->log(LogLevel::fatal, "data", "off again", "f.cpp", 4);
    service->flush();

    // Three configure calls add one change line, and of the four logged messages only one is
    // written. The other three fall to logging being off or to the info minimum.
    const auto written = lines->snapshot();
    ASSERT_EQ(written.size(), 2);
    // The source line number is left out of the check because it moves with edits to the service.
    EXPECT_TRUE(written[0].startsWith("2024-03-05 14:07:09:042 [I] (48213) LogService.cpp:"));
    EXPECT_TRUE(written[0].endsWith(" - File logging changed from enabled=false, minimumLevel=debug to enabled=true, "
                                    "minimumLevel=info"))
        << qPrintable(written[0]);
    EXPECT_EQ(written[1], "2024-03-05 14:07:09:042 [I] (48213) f.cpp:3 - written");
    // The change line is the service's own: not a breadcrumb, not a capture.
    EXPECT_EQ(reporter->breadcrumbs.size(), 4u);
}

TEST_F(LogServiceFixture, AFailedAppendLosesOnlyThatLineAndIsReportedToTheSystemLog)
{
    // A message handler is a plain function pointer, so its lambda cannot capture and needs a
    // static list. The list outlives a run of the test, hence the clearing.
    static QStringList systemLog;
    systemLog.clear();
    const auto previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        // Other message types are ignored, so unrelated Qt output cannot disturb the exact match
        // below.
        if (type == QtCriticalMsg)
            systemLog.append(text);
    });
    auto service = makeService();
    lines->failing = true;
    service->log(LogLevel::info, "general", "lost", "f.cpp", 1);
    // Needed while the writer still fails: a line left in the queue could otherwise be written
    // after the failure is switched off.
    service->flush();
    lines->failing = false;
    service->log(LogLevel::info, "general", "kept", "f.cpp", 2);
    service->flush();
    qInstallMessageHandler(previous);

    EXPECT_THAT(lines->snapshot(), ElementsAre("2024-03-05 14:07:09:042 [I] (48213) f.cpp:2 - kept"));
    // The percent sign in the path has to come through unchanged, which it would not if the text
    // were used as a format string.
    EXPECT_THAT(systemLog, ElementsAre(QString::fromLatin1("Failed to write Lumora log line: Cannot write to "
                                                           "/full%disk: No space left on device")));
}

TEST_F(LogServiceFixture, LinesLoggedFromManyThreadsAreAllWrittenOnce)
{
    auto service = makeService();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&service, t] {
            // Every message is a different number: thread 3, for example, logs 3000 to 3499. That
            // makes 2000 distinct lines, so the total finds lost lines and the set finds repeated
            // ones.
            for (int i = 0; i < 500; ++i)
                service->log(LogLevel::info, "data", QString::number(t * 1000 + i), "f.cpp", 1);
        });
    // The threads use the service by reference, so they must end before it is destroyed.
    for (auto &thread : threads)
        thread.join();
    service.reset(); // the destructor writes what is still queued

    const auto written = lines->snapshot();
    EXPECT_EQ(written.size(), 2000);
    EXPECT_EQ(QSet<QString>(written.begin(), written.end()).size(), 2000);
}

// A path need not be a literal: one buffer holding one path after another names each file.
TEST(LogServiceFileNameTest, NamesFollowThePathsTextNotItsAddress)
{
    struct Row {
        const char *path;
        const char *name;
    };
    // The first path comes back at the end, so it is also looked up again after others have been.
    const Row rows[] = {
        {"/src/LumoraCore/Logging/LogService.cpp", "LogService.cpp"},
        {"/src/Lumora/AppDelegate.cpp", "AppDelegate.cpp"},
        {"relative/Folder/", "Folder"},
        {"Plain.h", "Plain.h"},
        {"///", "///"},
        {"/src/LumoraCore/Logging/LogService.cpp", "LogService.cpp"},
    };
    char buffer[64] = {};
    for (const Row &row : rows) {
        // Leaves the last byte at the zero it was initialised with, and strncpy fills the rest
        // with zeros, so nothing of a longer earlier path remains.
        std::strncpy(buffer, row.path, sizeof buffer - 1);
        // The address is the same in every round. A name remembered by address alone would stay
        // LogService.cpp from the second row on.
        EXPECT_EQ(LogService::fileName(buffer), QString::fromLatin1(row.name)) << row.path;
        EXPECT_EQ(LogService::fileName(row.path), QString::fromLatin1(row.name)) << row.path;
    }
}

TEST(LogServiceDefaultsTest, WithNothingStoredAFreshServiceWritesEveryLevelToItsFile)
{
    QTemporaryDir folder;
    Platform::UserDefaultsSettings settings(std::make_shared<Platform::UserDefaults>(folder.filePath("defaults.conf")));
    auto client = std::make_shared<LumoraTest::RecordingErrorReportingClient>();
    const QString logs = folder.filePath("state/Lumora/logs");
    {
        // The block ends the service before the folder is read, which brings its queued lines to
        // disk.
        LogService service(settings, logs, client);
        service.log(LogLevel::debug, "general", "debug line", "f.cpp", 1);
        service.log(LogLevel::info, "general", "info line", "f.cpp", 2);
    }
    const auto files = QDir(logs).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    // The start of the name depends on the real clock, so only the ending is fixed.
    EXPECT_TRUE(files[0].endsWith("_Lumora_client.log"));
    QFile file(QDir(logs).filePath(files[0]));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(" [D] (")) << qPrintable(text);
    EXPECT_TRUE(text.contains(" - info line\n"));
    EXPECT_EQ(client->breadcrumbs.size(), 2u);

    // With a stored switch and level the service starts from them.
    settings.setValue(Platform::SettingsKeys::lastKnownFileLoggingEnabled, true);
    // The level is what changes the outcome here; the switch is on by default anyway.
    setLastKnownFileLogLevel(settings, LogLevel::error);
    {
        LogService service(settings, logs, client);
        service.log(LogLevel::warning, "general", "below the stored minimum", "f.cpp", 3);
    }
    // The second service appends to the first one's file if it starts in the same minute and
    // creates another if not, so all files are read.
    QString all;
    for (const auto &name : QDir(logs).entryList(QDir::Files)) {
        QFile each(QDir(logs).filePath(name));
        ASSERT_TRUE(each.open(QIODevice::ReadOnly));
        all += QString::fromUtf8(each.readAll());
    }
    EXPECT_FALSE(all.contains("below the stored minimum"));
}
