/*
 * Sends one event of each level through the Sentry reporter and checks what the recording client
 * received, once as a breadcrumb and once as a capture. The level is mapped to the platform's own
 * type, and category, file, line and thread id travel along as named data.
 */
#include "LumoraCore/Logging/SentryLogReporter.h"

#include "support/RecordingReporters.h"

#include <gtest/gtest.h>

using namespace Lumora;

TEST(SentryLogReporterTest, BreadcrumbsAndCapturesCarryTheMappedLevelAndTheEventData)
{
    auto client = std::make_shared<LumoraTest::RecordingErrorReportingClient>();
    SentryLogReporter reporter(client);
    const QDateTime date(QDate(2024, 3, 5), QTime(1, 2, 3), Qt::UTC);
    const QVariantMap data{
        {"category", "XPC"}, {"file", "Conn.cpp"}, {"line", QVariant::fromValue(quint64(12))}, {"thread_id", "99"}};
    // In the order of the log levels, since one index picks both the level sent and the level
    // expected.
    const Platform::ReportLevel expected[] = {Platform::ReportLevel::debug, Platform::ReportLevel::info,
                                              Platform::ReportLevel::warning, Platform::ReportLevel::error,
                                              Platform::ReportLevel::fatal};
    for (size_t index = 0; index < 5; ++index) {
        const LogEvent event{date, LogLevel::allCases()[index], "XPC", "99", "Conn.cpp", 12, "message"};
        reporter.addBreadcrumb(event);
        reporter.capture(event);
        const Platform::BreadcrumbData crumbData{
            {"category", "XPC"}, {"file", "Conn.cpp"}, {"line", QVariant::fromValue(quint64(12))}, {"thread_id", "99"}};
        // The client keeps the entries of earlier rounds, so the last one belongs to this event.
        EXPECT_EQ(client->breadcrumbs.back(),
                  (Platform::Breadcrumb{expected[index], "XPC", "message", date, "log", crumbData}));
        EXPECT_EQ(client->captures.back().message, "message");
        EXPECT_EQ(client->captures.back().scope.level, expected[index]);
        EXPECT_EQ(client->captures.back().scope.contexts.value("log"), data);
    }
}
