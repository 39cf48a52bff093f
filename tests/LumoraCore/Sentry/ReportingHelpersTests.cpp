/*
 * Checks how unexpected engine log levels, login failures and caught exceptions turn into captures
 * on the error-reporting client. The helpers receive the container and find their services there,
 * where the fixture has registered a recording client and a LogService that writes to recorded
 * lines. The log reporter holds the same client, so one event can be captured twice, once through
 * logging and once directly.
 */
#include "LumoraCore/Logging/LogService.h"
#include "LumoraCore/Logging/SentryLogReporter.h"
#include "LumoraCore/Sentry/ReportHelper.h"
#include "LumoraCore/Sentry/SentryDebug.h"
#include "QuorvantixDI/SimpleResolver.h"
#include "support/RecordingFileWriter.h"
#include "support/RecordingReporters.h"

#include <gtest/gtest.h>

using namespace Lumora;

namespace {

struct LoginFailed : std::runtime_error {
    // This text comes back as the description of the underlying error in the tests below.
    LoginFailed() : std::runtime_error("The code was refused") {}
};

struct ReportingFixture : testing::Test {
    void SetUp() override
    {
        // The factories hand out the fixture's own client, so what a helper captures can be read
        // directly from the member.
        container.store(
            QuorvantixDI::Factory::of<Platform::ErrorReportingClient>([this](const auto &, auto &) { return client; }));
        // The time zone and the thread ID "5" are fixed, which makes the "(5)" in the written line
        // predictable.
        container.store(QuorvantixDI::Factory::of<LogService>([this](const auto &, auto &) {
            return std::make_shared<LogService>(
                LogLineFormatter(QTimeZone(QByteArrayLiteral("UTC"))),
                std::make_unique<LumoraTest::RecordingFileWriter>(lines), std::make_shared<SentryLogReporter>(client),
                &LogService::currentDate, [] { return QStringLiteral("5"); }, LogLevel::debug, true);
        }));
    }
    QuorvantixDI::SimpleResolver container;
    std::shared_ptr<LumoraTest::RecordingErrorReportingClient> client =
        std::make_shared<LumoraTest::RecordingErrorReportingClient>();
    std::shared_ptr<LumoraTest::RecordedLines> lines = std::make_shared<LumoraTest::RecordedLines>();
};

} // namespace

TEST_F(ReportingFixture, EngineLogLevelsMapOneToOneAndUnexpectedOnesAreReportedOnceAsInfo)
{
    // Raw values 0 to 4 are indexes into allCases, and none of them produces a capture.
    for (qint32 raw = 0; raw <= 4; ++raw)
        EXPECT_EQ(LogLevel::fromLmc(raw, container), LogLevel::allCases()[size_t(raw)]);
    EXPECT_TRUE(client->captures.empty());

    struct Row {
        qint32 raw;
        QString report;
    };
    // Value 5 has a message of its own, while values beyond it and negative ones share the unknown
    // message. All three fall back to info.
    const Row rows[] = {{5, "LogLevel init received LMC.LogLevel.EnumEnd case"},
                        {17, "LogLevel init received @unknown case"},
                        {-1, "LogLevel init received @unknown case"}};
    for (const auto &row : rows) {
        // Captures add up over the rows, so they are cleared to let the count of two hold for each
        // row.
        client->captures.clear();
        EXPECT_EQ(LogLevel::fromLmc(row.raw, container), LogLevel::info);
        // The general logger's error (which captures too) and the helper's own capture.
        ASSERT_EQ(client->captures.size(), 2u);
        EXPECT_EQ(client->captures[0].message, row.report);
        EXPECT_EQ(client->captures[0].scope.level, Platform::ReportLevel::error);
        EXPECT_EQ(client->captures[1].message, row.report);
        // The helper's own capture sets no level, unlike the one that comes from the logger.
        EXPECT_FALSE(client->captures[1].scope.level);
    }
    // The log is flushed before the lines are read. Each row wrote one line, so index 1 belongs to
    // the value 17.
    container.resolve<LogService>()->flush();
    const auto written = lines->snapshot();
    ASSERT_EQ(written.size(), 3);
    EXPECT_TRUE(written[1].contains(" [C] (5) ReportHelper.cpp:")) << qPrintable(written[1]);
    EXPECT_TRUE(written[1].endsWith(" - LogLevel init received @unknown case"));
}

TEST_F(ReportingFixture, ALoginFailureIsOneErrorCaptureWithTheUnderlyingError)
{
    SentryDebug::loginError(LoginFailed(), container);
    ASSERT_EQ(client->captures.size(), 1u);
    const auto &capture = client->captures[0];
    EXPECT_EQ(capture.message, "Error while logging");
    EXPECT_EQ(capture.scope.level, Platform::ReportLevel::error);
    const QVariantMap underlying = capture.scope.contexts.value("underlying error");
    EXPECT_EQ(underlying.size(), 2);
    // The type sits in an unnamed namespace, whose spelling in a type name differs between
    // compilers, so just the ending is compared.
    EXPECT_TRUE(underlying.value("error").toString().endsWith("LoginFailed"))
        << qPrintable(underlying.value("error").toString());
    EXPECT_EQ(underlying.value("description").toString(), "The code was refused");
    EXPECT_TRUE(client->breadcrumbs.empty());
}

TEST_F(ReportingFixture, ACaughtFailureIsCapturedWithItsOwnTextOrAsUnknown)
{
    SentryDebug::captureError("Start failed", std::make_exception_ptr(LoginFailed()), container);
    // An int is not a std::exception and has no text to offer, so the description falls back to
    // "unknown error".
    SentryDebug::captureError("Pause failed", std::make_exception_ptr(42), container);
    ASSERT_EQ(client->captures.size(), 2u);
    EXPECT_EQ(client->captures[0].message, "Start failed");
    EXPECT_EQ(client->captures[0].scope.contexts.value("underlying error").value("description").toString(),
              "The code was refused");
    EXPECT_EQ(client->captures[1].message, "Pause failed");
    EXPECT_EQ(client->captures[1].scope.level, Platform::ReportLevel::error);
    EXPECT_EQ(client->captures[1].scope.contexts.value("underlying error").value("description").toString(),
              "unknown error");
}
