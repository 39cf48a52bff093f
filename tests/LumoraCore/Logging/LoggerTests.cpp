/*
 * Checks that a logger sends its messages two ways: to the log service in its container, which
 * serves the file and the reporter, and to Qt's message handler, which receives the system log.
 * The fixture installs a recording handler for the length of a test and registers a service with a
 * fixed clock and recording parts. Tests log first, then flush the resolved service, then compare
 * both sides.
 */
#include "LumoraCore/Logging/Logger.h"

#include "LumoraCore/Logging/LogService.h"
#include "QuorvantixDI/SimpleResolver.h"
#include "support/RecordingFileWriter.h"
#include "support/RecordingReporters.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Lumora;

namespace {

struct SystemLogEntry {
    QtMsgType type;
    QString category;
    QString message;
    int line;
};
// Global because the message handler is a plain function pointer and cannot capture the fixture.
std::vector<SystemLogEntry> systemLog;

struct LoggerFixture : testing::Test {
    void SetUp() override
    {
        systemLog.clear();
        previousHandler =
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
                systemLog.push_back({type, QString::fromUtf8(context.category), text, context.line});
            });
        // The factory captures the fixture, whose lines and reporter the service shares. The file
        // minimum is info, which the counts in the tests depend on.
        container.store(QuorvantixDI::Factory::of<LogService>([this](const auto &, auto &) {
            return std::make_shared<LogService>(
                LogLineFormatter(QTimeZone(QByteArrayLiteral("UTC"))),
                std::make_unique<LumoraTest::RecordingFileWriter>(lines), reporter,
                [] { return QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5, 6), Qt::UTC); },
                [] { return QStringLiteral("1"); }, LogLevel::info, true);
        }));
    }
    // Without this, messages from later tests would still land in the list above.
    void TearDown() override { qInstallMessageHandler(previousHandler); }

    QtMessageHandler previousHandler = nullptr;
    QuorvantixDI::SimpleResolver container;
    std::shared_ptr<LumoraTest::RecordedLines> lines = std::make_shared<LumoraTest::RecordedLines>();
    std::shared_ptr<LumoraTest::RecordingSentryLogReporter> reporter =
        std::make_shared<LumoraTest::RecordingSentryLogReporter>();
};

} // namespace

TEST(LoggerCategoriesTest, TheCategoriesAreExactAndLoggersLogUnderTheBundleIdentifier)
{
    EXPECT_EQ(Logger::viewCategory(), "view");
    EXPECT_EQ(Logger::xpcCategory(), "XPC");
    EXPECT_EQ(Logger::dataCategory(), "data");
    EXPECT_EQ(Logger::cacheCategory(), "cache");
    EXPECT_EQ(Logger::generalCategory(), "general");
    EXPECT_EQ(Logger::debugCategory(), "debug");
    QuorvantixDI::SimpleResolver container;
    // Nothing is registered in this container, so a logger can be made and asked for its subsystem
    // without a log service.
    EXPECT_EQ(Logger(Logger::xpcCategory(), container).subsystem(), "com.quorvantix.drive");
}

TEST_F(LoggerFixture, AWarningWithALineFeedIsOneEscapedFileLineAndAnUnescapedErrorInTheSystemLog)
{
    const Logger xpc(QStringLiteral("XPC"), container);
    xpc.warning("first\nsecond %s", "Conn.cpp", 41);
    // This has to be the same service the logger uses, or the flush would not cover its line.
    container.resolve<LogService>()->flush();

    EXPECT_THAT(lines->snapshot(),
                testing::ElementsAre("2024-01-02 03:04:05:006 [W] (1) Conn.cpp:41 - first\\nsecond %s"));
    ASSERT_EQ(systemLog.size(), 1u);
    // A warning is raised to critical in the system log while the file line keeps its W. The line
    // feed and the "%s" pass through as they are.
    EXPECT_EQ(systemLog[0].type, QtCriticalMsg);
    EXPECT_EQ(systemLog[0].category, "com.quorvantix.drive.XPC");
    EXPECT_EQ(systemLog[0].message, "first\nsecond %s");
    EXPECT_EQ(systemLog[0].line, 41);
    EXPECT_EQ(reporter->breadcrumbs.size(), 1u);
    EXPECT_TRUE(reporter->captures.empty());
}

TEST_F(LoggerFixture, EachMethodLogsAtItsLevelAndDebugBelowTheFileMinimumStillLeavesABreadcrumb)
{
    const Logger general(QStringLiteral("general"), container);
    // This and the next call both log at debug, so two of the five messages stay below the file
    // minimum.
    general.log("log");
    general.debug("debug");
    general.info("info");
    // The error call must stay on the very next line: its position is taken from the caller, and
    // the capture is compared with this number.
    const auto errorLine = __LINE__ + 1;
    general.error("error");
    // Logs and returns; the process must go on for the checks below to run.
    general.fatal("fatal");
    container.resolve<LogService>()->flush();

    ASSERT_EQ(reporter->breadcrumbs.size(), 5u);
    std::vector<LogLevel> levels;
    for (const auto &event : reporter->breadcrumbs)
        levels.push_back(event.level);
    EXPECT_THAT(levels, testing::ElementsAre(LogLevel::debug, LogLevel::debug, LogLevel::info, LogLevel::error,
                                             LogLevel::fatal));
    ASSERT_EQ(reporter->captures.size(), 2u);
    EXPECT_EQ(reporter->captures[0].file, "LoggerTests.cpp");
    EXPECT_EQ(reporter->captures[0].line, errorLine);
    EXPECT_EQ(lines->snapshot().size(), 3); // info, error, fatal: the file minimum is info
    // Debug messages stay out of the system log unless asked for.
    ASSERT_EQ(systemLog.size(), 3u);
    EXPECT_EQ(systemLog[0].type, QtInfoMsg);
}
