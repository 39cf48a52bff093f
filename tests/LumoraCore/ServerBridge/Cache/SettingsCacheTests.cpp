/*
 * Checks how the settings cache turns engine replies into a held value, publications and persisted
 * last-known flags, and what remains when the engine refuses. The fixture puts a scripted engine,
 * a recording error client and a LogService with a recording writer into one container. A test
 * scripts a reply before the call that needs it, awaits refresh or update, and then reads the
 * effects from the cache, the defaults or the recorded log lines. The last test builds its own
 * container because it destroys it halfway.
 */
#include "LumoraCore/Logging/LastKnownLogLevel.h"
#include "LumoraCore/Logging/LogService.h"
#include "LumoraCore/ServerBridge/Cache/SettingsCache.h"
#include "LumoraCore/Utils/AutoIncrementIDGenerator.h"
#include "Platform/Settings/SettingsKeys.h"
#include "Platform/Settings/UserDefaults.h"
#include "Platform/Settings/UserDefaultsSettings.h"
#include "support/RecordingFileWriter.h"
#include "support/RecordingReporters.h"
#include "support/ScriptedQueryFetcher.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <QTimeZone>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Lumora;
using namespace LumoraTest;
using testing::ElementsAre;
using TestSupport::await;

namespace {

// Sentry and Matomo get opposite fixed values, so the table test below would notice the two flags
// being stored under each other's key.
ParametersInfo settings(bool useLog, qint32 logLevel, bool extendedLog)
{
    ParametersInfo settings;
    settings.useLog = useLog;
    settings.logLevel = LMC::LogLevel{logLevel};
    settings.extendedLog = extendedLog;
    settings.sentryEnabled = false;
    settings.matomoEnabled = true;
    return settings;
}

class SettingsCacheTest : public testing::Test {
protected:
    // The member initialisers have already run here, so the cache was built with a pointer to a
    // still empty container. The services only have to be stored before a test first calls the
    // cache.
    SettingsCacheTest()
    {
        using QuorvantixDI::Factory;
        storeScriptedEngine(container, engine);
        container.store(Factory::of<Platform::ErrorReportingClient>([c = client](const auto &, auto &) { return c; }));
        // File logging starts switched off at debug level; its changes go straight to the file.
        container.store(Factory::of<LogService>([lines = fileLines](const auto &, auto &) {
            return std::make_shared<LogService>(
                LogLineFormatter(QTimeZone(QByteArrayLiteral("UTC"))), std::make_unique<RecordingFileWriter>(lines),
                std::make_shared<RecordingSentryLogReporter>(),
                [] { return QDateTime(QDate(2024, 1, 2), QTime(3, 4), Qt::UTC); }, [] { return QStringLiteral("1"); },
                LogLevel::debug, false);
        }));
    }

    // The engine answers the next settings request with these.
    void engineHolds(const ParametersInfo &held)
    {
        engine->reply(RequestNum::PARAMETERS_INFO, ParametersInfoResponse{held});
    }
    QStringList loggingChanges()
    {
        container.resolve<LogService>()->flush();
        return fileLines->snapshot().filter(QStringLiteral("File logging changed from "));
    }

    // Declaration order matters: defaults takes its path from directory, and cache takes container
    // and store. Destruction runs backwards, so the cache goes before the container it points to.
    QTemporaryDir directory;
    QuorvantixDI::SimpleResolver container;
    std::shared_ptr<RecordedLines> fileLines = std::make_shared<RecordedLines>();
    std::shared_ptr<RecordingErrorReportingClient> client = std::make_shared<RecordingErrorReportingClient>();
    std::shared_ptr<ScriptedQueryFetcher> engine = std::make_shared<ScriptedQueryFetcher>();
    std::shared_ptr<Platform::UserDefaults> defaults =
        std::make_shared<Platform::UserDefaults>(directory.filePath(QStringLiteral("defaults.conf")));
    std::shared_ptr<Platform::Settings> store = std::make_shared<Platform::UserDefaultsSettings>(defaults);
    SettingsCache cache{&container, store};
};

TEST_F(SettingsCacheTest, NothingIsKnownOrPublishedBeforeTheFirstRefresh)
{
    std::vector<ParametersInfo> published;
    auto subscription =
        cache.settingsPublisher().sink([&](const ParametersInfo &value) { published.push_back(value); });
    EXPECT_FALSE(await(cache.getSettings()));
    EXPECT_TRUE(published.empty());

    engine->refuse(RequestNum::PARAMETERS_INFO, LMC::ExitCode::SystemError);
    EXPECT_THROW(await(cache.refresh()), CallbackError);
    EXPECT_FALSE(await(cache.getSettings()));
    EXPECT_TRUE(published.empty());
    EXPECT_FALSE(defaults->boolValue(Platform::SettingsKeys::lastKnownSentryEnabled.key()));
}

TEST_F(SettingsCacheTest, EveryRefreshPublishesAndALateSubscriberGetsTheLastValue)
{
    std::vector<bool> early;
    auto subscription =
        cache.settingsPublisher().sink([&](const ParametersInfo &value) { early.push_back(value.useLog); });
    // One scripted answer serves both refreshes, so the second brings an equal value and would
    // publish nothing if the cache dropped duplicates.
    engineHolds(settings(true, 1, false));
    await(cache.refresh());
    await(cache.refresh());
    EXPECT_THAT(early, ElementsAre(true, true)) << "an unchanged value is published again";

    std::vector<bool> late;
    auto lateSubscription =
        cache.settingsPublisher().sink([&](const ParametersInfo &value) { late.push_back(value.useLog); });
    // Nothing is awaited between subscribing and this check, so the last value has to arrive
    // inside sink itself, once and not once per refresh.
    EXPECT_THAT(late, ElementsAre(true));
    EXPECT_EQ(await(cache.getSettings())->useLog, true);
    EXPECT_EQ(await(cache.getSettings())->useLog, true) << "reading keeps the settings";
}

TEST_F(SettingsCacheTest, TheFileLevelIsDebugWhileExtendedLoggingIsOnAndTheEnginesLevelOtherwise)
{
    struct Case {
        bool useLog;
        qint32 logLevel;
        bool extendedLog;
        LogLevel expected;
    };
    // Row order matters, since each row starts from the state the previous one left. Level 3 gives
    // debug with extended logging and error without it. The unknown level 9 falls back to info,
    // right after fatal, so the fallback shows as a change. The last row switches logging on again
    // after the row that turned it off.
    const std::vector<Case> cases{
        {true, 3, true, LogLevel::debug},    {true, 0, false, LogLevel::debug},    {true, 1, false, LogLevel::info},
        {true, 2, false, LogLevel::warning}, {true, 3, false, LogLevel::error},    {true, 4, false, LogLevel::fatal},
        {true, 9, false, LogLevel::info},    {false, 2, false, LogLevel::warning}, {true, 1, false, LogLevel::info}};
    for (const Case &row : cases) {
        SCOPED_TRACE(testing::Message() << row.logLevel << (row.extendedLog ? " extended" : "")
                                        << (row.useLog ? "" : " off"));
        engineHolds(settings(row.useLog, row.logLevel, row.extendedLog));
        await(cache.refresh());

        EXPECT_EQ(lastKnownFileLogLevel(*store), row.expected);
        EXPECT_EQ(defaults->integerValue(Platform::SettingsKeys::lastKnownFileLogLevel.key()), row.expected.rawValue());
        EXPECT_EQ(defaults->boolValue(Platform::SettingsKeys::lastKnownFileLoggingEnabled.key()), row.useLog);
        EXPECT_EQ(defaults->boolValue(Platform::SettingsKeys::lastKnownSentryEnabled.key()), false);
        EXPECT_EQ(defaults->boolValue(Platform::SettingsKeys::lastKnownMatomoEnabled.key()), true);
        // Switching file logging off is not written to the file; the next change says it happened.
        if (!row.useLog)
            continue;
        // Row two leaves logging enabled at debug, as row one did, so the last line may still be
        // the one from row one; the text matches either way.
        const QStringList changes = loggingChanges();
        ASSERT_FALSE(changes.isEmpty());
        EXPECT_TRUE(
            changes.constLast().endsWith(QStringLiteral("to enabled=true, minimumLevel=") + row.expected.name()))
            << changes.constLast().toStdString();
    }
    // The off row left no line, yet its warning level appears as the starting point here, which
    // shows that it did reach the log service.
    EXPECT_TRUE(loggingChanges().constLast().endsWith(
        QStringLiteral("from enabled=false, minimumLevel=warning to enabled=true, minimumLevel=info")));
    EXPECT_EQ(client->captures.size(), 1u) << "the unknown engine level is reported once";
}

TEST_F(SettingsCacheTest, AnUpdateKeepsWhatTheEngineReadsBackNotWhatWasSent)
{
    // Three levels tell the sources apart: 1 is the old value, 4 is sent and 2 is read back. Only
    // the 2 may end up in the cache.
    engineHolds(settings(true, 1, false));
    await(cache.refresh());
    engine->replyEmpty(RequestNum::PARAMETERS_UPDATE);
    engineHolds(settings(true, 2, false));

    await(cache.update(settings(false, 4, true)));

    EXPECT_THAT(engine->sentNumbers(),
                ElementsAre(RequestNum::PARAMETERS_INFO, RequestNum::PARAMETERS_UPDATE, RequestNum::PARAMETERS_INFO));
    EXPECT_EQ(await(cache.getSettings())->logLevel, LMC::LogLevel{2});
}

TEST_F(SettingsCacheTest, ARefusedUpdateChangesNothingAndReadsNothingBack)
{
    engineHolds(settings(true, 1, false));
    await(cache.refresh());
    engine->refuse(RequestNum::PARAMETERS_UPDATE, LMC::ExitCode::InvalidOperation);

    EXPECT_THROW(await(cache.update(settings(false, 4, false))), CallbackError);

    // The absence of a second PARAMETERS_INFO shows that the refusal ended the update before the
    // read back. Had the sent level 4 been kept, the stored file level would be fatal instead of
    // info.
    EXPECT_THAT(engine->sentNumbers(), ElementsAre(RequestNum::PARAMETERS_INFO, RequestNum::PARAMETERS_UPDATE));
    EXPECT_TRUE(await(cache.getSettings())->useLog);
    EXPECT_EQ(lastKnownFileLogLevel(*store), LogLevel::info);
}

} // namespace

// A refresh waiting for the engine when the container goes (as at the end of a run) used to
// apply the reply through the freed container.
TEST(SettingsCacheLifetimeTest, ARefreshThatOutlivesItsContainerFailsWithoutReachingIntoIt)
{
    auto engine = std::make_shared<ScriptedQueryFetcher>();
    auto container = std::make_unique<QuorvantixDI::SimpleResolver>();
    storeScriptedEngine(*container, engine);
    auto settingsFile = std::make_shared<QTemporaryDir>();
    auto settingsStore = std::make_shared<Platform::UserDefaultsSettings>(
        std::make_shared<Platform::UserDefaults>(settingsFile->filePath(QStringLiteral("defaults.conf"))));
    auto cache = std::make_shared<SettingsCache>(container.get(), settingsStore);

    engine->reply(RequestNum::PARAMETERS_INFO, ParametersInfoResponse{settings(true, 3, false)});
    // The order of these steps is the test. A QCoro task runs at once up to its first suspension,
    // so the refresh is already waiting on the held reply when the container is reset, and
    // resolving afterwards resumes it with no container left.
    Platform::OneShot<> reply = engine->holdNext(RequestNum::PARAMETERS_INFO);
    QCoro::Task<> refresh = cache->refresh();
    container.reset();
    reply.resolve();
    try {
        await(std::move(refresh));
        FAIL() << "the reply was applied through a destroyed container";
    } catch (const QuorvantixDI::ErrorDomain &error) {
        EXPECT_EQ(error.kind(), QuorvantixDI::ErrorDomain::Kind::containerGone);
    }
    EXPECT_FALSE(await(cache->getSettings()).has_value());
}
