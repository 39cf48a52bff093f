/*
 * Checks when error reports may leave the process, depending on the stored consent, the settings
 * published later and the lifetime of SentryService. A logged error travels from Logger through
 * LogService and SentryLogReporter to the real client, which hands an envelope to the recording
 * transport if reporting is allowed. The tests therefore change the consent, log an error and
 * compare the number of envelopes.
 */
#include "LumoraCore/Sentry/SentryService.h"

#include "LumoraCore/Logging/LastKnownLogLevel.h"
#include "LumoraCore/Logging/LogService.h"
#include "LumoraCore/Logging/Logger.h"
#include "LumoraCore/Logging/SentryLogReporter.h"
#include "LumoraCore/ServerBridge/Cache/SettingsReportingConsent.h"
#include "Platform/ErrorReporting/SentryClient.h"
#include "Platform/Settings/SettingsKeys.h"
#include "QuorvantixDI/SimpleResolver.h"
#include "support/FakeSettingsCache.h"
#include "support/RecordingFileWriter.h"
#include "support/TemporarySettings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Lumora;
using LumoraTest::settingsWithSentry;

namespace {

// Stands at the end of the reporting path: it keeps the envelope and ignores the other two
// arguments, so nothing goes over the network.
struct CountingTransport : Platform::ReportTransport {
    void send(const QUrl &, const QByteArray &, const QByteArray &envelope) override { envelopes.push_back(envelope); }
    std::vector<QByteArray> envelopes;
};

// The real client (sending into a recording transport), the real log service and a settings
// cache that the test publishes on.
struct SentryServiceFixture : testing::Test {
    void SetUp() override
    {
        // Consent is read from the settings cache, so storing settings there in a test is what
        // changes it.
        container.store(QuorvantixDI::Factory::of<ReportingConsentObservable>(
            [this](const auto &, auto &) { return std::make_shared<SettingsReportingConsent>(settingsCache); }));
        container.store(
            QuorvantixDI::Factory::of<Platform::ErrorReportingClient>([this](const auto &, auto &) { return client; }));
        container.store(QuorvantixDI::Factory::of<LogService>([this](const auto &, auto &) {
            return std::make_shared<LogService>(LogLineFormatter(QTimeZone(QByteArrayLiteral("UTC"))),
                                                std::make_unique<LumoraTest::RecordingFileWriter>(lines),
                                                std::make_shared<SentryLogReporter>(client), &LogService::currentDate,
                                                &LogService::currentThreadID, LogLevel::debug, true);
        }));
    }
    // The stored consent must be written before this call, because the service starts from it. The
    // caller owns the service and can end it early with reset.
    std::unique_ptr<SentryService> makeService()
    {
        auto service =
            std::make_unique<SentryService>(*settings.settings, "https://key@errors.example.org/42", container);
        service->initSentry();
        return service;
    }
    void logError(const QString &message)
    {
        Logger(QStringLiteral("general"), container).error(message);
        // Flushing completes the pending log work, so the lines and envelopes can be counted as
        // soon as this returns.
        container.resolve<LogService>()->flush();
    }

    LumoraTest::TemporarySettings settings;
    QuorvantixDI::SimpleResolver container;
    std::shared_ptr<LumoraTest::FakeSettingsCache> settingsCache = std::make_shared<LumoraTest::FakeSettingsCache>();
    std::shared_ptr<CountingTransport> transport = std::make_shared<CountingTransport>();
    std::shared_ptr<Platform::SentryClient> client = std::make_shared<Platform::SentryClient>(transport);
    std::shared_ptr<LumoraTest::RecordedLines> lines = std::make_shared<LumoraTest::RecordedLines>();
};

} // namespace

TEST_F(SentryServiceFixture, WithNothingStoredReportsLeaveUntilTheEngineSaysOtherwise)
{
    // With neither a stored consent nor published settings, reporting is on.
    auto service = makeService();
    logError("first");
    EXPECT_EQ(transport->envelopes.size(), 1u);

    settingsCache->store(settingsWithSentry(false));
    logError("second");
    EXPECT_EQ(transport->envelopes.size(), 1u);
    // The line and the breadcrumb are there all the same: the breadcrumb goes with the next report.
    EXPECT_EQ(lines->snapshot().size(), 2);
    settingsCache->store(settingsWithSentry(false));
    settingsCache->store(settingsWithSentry(true));
    logError("third");
    ASSERT_EQ(transport->envelopes.size(), 2u);
    // The refused error was not queued as a report of its own, since the count is 2 and not 3. Its
    // text travels as a breadcrumb inside the envelope of "third".
    EXPECT_TRUE(transport->envelopes[1].contains("\"message\":\"second\""));
}

TEST_F(SentryServiceFixture, TheLastKnownConsentAppliesUntilSettingsArriveAndSettingsKnownEarlierApplyAtOnce)
{
    // The stored refusal has to hold from the first error on, before the cache has published any
    // settings.
    settings.settings->setValue(Platform::SettingsKeys::lastKnownSentryEnabled, false);
    auto refused = makeService();
    logError("kept home");
    EXPECT_TRUE(transport->envelopes.empty());

    // Published settings override the stored refusal, so the count goes from 0 to 1.
    settingsCache->store(settingsWithSentry(true));
    logError("sent");
    EXPECT_EQ(transport->envelopes.size(), 1u);

    // A service created after the settings were read follows them from the start.
    refused.reset();
    // The earlier service is already destroyed here, so just one service steers the shared client.
    auto later = makeService();
    logError("sent again");
    EXPECT_EQ(transport->envelopes.size(), 2u);

    // Once the service is gone, nothing leaves.
    later.reset();
    // The client, the log service and the granted consent are all still there; the missing service
    // alone keeps the count at 2.
    logError("after the service");
    EXPECT_EQ(transport->envelopes.size(), 2u);
}
