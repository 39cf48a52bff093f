/*
 * Checks how the preferences repository writes single settings and keeps a mirror of what the
 * engine holds. RepositoryWorld puts it over a fake settings cache that can refuse, hold, alter or
 * forget, and captures the log. A write logs a request, copies the mirror with one field changed,
 * sends it through the cache and then takes the settings the cache has afterwards. Writes run one
 * at a time, so each starts from the mirror left by the one before. The last tests cover the
 * helper that ties a control to a setting and puts it back on failure.
 */
#include "Lumora/UI/PreferencesWindow/Data/PreferencesRepository.h"
#include "Lumora/UI/PreferencesWindow/Data/UpdateRepositoryValue.h"
#include "support/FakeSettingsCache.h"
#include "support/LogCapture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace Lumora;

namespace PreferencesRepositoryTests {

// A repository over the fake settings cache, its log lines captured.
struct RepositoryWorld {
    RepositoryWorld()
    {
        // The repository member already exists when this runs, so the cache is registered before
        // the first call that needs it but after construction. The factory hands out the same fake
        // the tests configure.
        container.store(QuorvantixDI::Factory::of<SettingsCaching>([c = cache](const auto &, auto &) { return c; }));
    }

    // The engine's form of display values.
    ParametersInfo engine(const UIParametersInfo &values) { return values.copyToParametersInfo({}, container); }

    // Filters by the common prefix, so other messages in the captured log do not disturb the exact
    // comparisons.
    QStringList lines() const { return log.messagesStartingWith(QStringLiteral("[LM] Preference")); }

    QuorvantixDI::SimpleResolver container;
    LumoraTest::LogCapture log{container};
    std::shared_ptr<LumoraTest::FakeSettingsCache> cache = std::make_shared<LumoraTest::FakeSettingsCache>();
    PreferencesRepository repository{container};
};

// Carries the text "refused", by which a test can tell this failure from other runtime errors.
std::exception_ptr refusal()
{
    return std::make_exception_ptr(std::runtime_error("refused"));
}

} // namespace PreferencesRepositoryTests

using namespace PreferencesRepositoryTests;

// The other tests build their expected lines with these same functions, so the literal wording is
// pinned down here alone.
TEST(PreferencesRepositoryTest, TheLogLinesReadExactly)
{
    const QString name = QStringLiteral("logLevel");
    EXPECT_EQ(PreferencesRepository::requestedLine(name), "[LM] Preference update requested setting=logLevel");
    EXPECT_EQ(PreferencesRepository::failedLine(name),
              "[LM] Preference update failed setting=logLevel retainingPreviousUIValue=true");
    EXPECT_EQ(PreferencesRepository::skippedLine(name),
              "[LM] Preference update skipped setting=logLevel reason=settingsUnavailable");
    EXPECT_EQ(PreferencesRepository::completedLine(name), "[LM] Preference update completed setting=logLevel");
    EXPECT_EQ(PreferencesRepository::sentWithoutRefreshLine(name),
              "[LM] Preference update sent but refreshed settings unavailable setting=logLevel");
}

TEST(PreferencesRepositoryTest, EachFieldIsLoggedUnderItsOwnName)
{
    using P = PreferencesRepository;
    using I = UIParametersInfo;
    EXPECT_EQ(P::settingName(&I::language), "language");
    EXPECT_EQ(P::settingName(&I::launchOnStartup), "launchOnStartup");
    EXPECT_EQ(P::settingName(&I::moveDeletedFilesToTrash), "moveDeletedFilesToTrash");
    EXPECT_EQ(P::settingName(&I::notificationsState), "notificationsState");
    EXPECT_EQ(P::settingName(&I::shouldUseLog), "shouldUseLog");
    EXPECT_EQ(P::settingName(&I::logLevel), "logLevel");
    EXPECT_EQ(P::settingName(&I::isExtendedLogEnabled), "isExtendedLogEnabled");
    EXPECT_EQ(P::settingName(&I::shouldPurgeOldLogs), "shouldPurgeOldLogs");
    EXPECT_EQ(P::settingName(&I::proxyConfiguration), "proxyConfiguration");
    EXPECT_EQ(P::settingName(&I::distributionChannel), "distributionChannel");
    EXPECT_EQ(P::settingName(&I::isSentryEnabled), "isSentryEnabled");
    EXPECT_EQ(P::settingName(&I::isMatomoEnabled), "isMatomoEnabled");
    // The cast gives the null pointer a member type, which a bare nullptr lacks. A pointer that
    // matches no known field gives "unknown".
    EXPECT_EQ(P::settingName(static_cast<bool I::*>(nullptr)), "unknown");
}

// Each way a write ends: its lines and levels, the mirror and what the caller sees.
TEST(PreferencesRepositoryTest, AWriteEndsCompletedFailedSkippedOrSentWithoutRefresh)
{
    // The two throwing outcomes are kept apart because having no settings to change has its own
    // exception type, while a refusal passes through as it was raised.
    enum class Outcome { returns, throwsRefusal, throwsUnavailable };
    struct Case {
        const char *name;
        std::function<void(RepositoryWorld &)> arrange;
        QStringList lines; // after the requested line
        std::vector<LogLevel> levels;
        // Counts the updates that reached the cache, including a refused one, so 0 means the write
        // stopped before sending.
        std::size_t sent;
        bool mirrorChanged;
        Outcome outcome;
    };
    const QString setting = QStringLiteral("launchOnStartup");
    // Gives the cache settings to start from. The cases that leave this out make the repository
    // refresh first, which either fails or finds nothing.
    const auto withSettings = [](RepositoryWorld &w) { w.cache->store(w.engine(UIParametersInfo())); };
    const std::vector<Case> cases{
        {"completed",
         withSettings,
         {PreferencesRepository::completedLine(setting)},
         {LogLevel::info},
         1,
         true,
         Outcome::returns},
        {"refused by the engine",
         [&](RepositoryWorld &w) {
             withSettings(w);
             w.cache->updateFailure = refusal();
         },
         {PreferencesRepository::failedLine(setting)},
         {LogLevel::warning},
         1,
         false,
         Outcome::throwsRefusal},
        {"refresh failed",
         [](RepositoryWorld &w) { w.cache->refreshFailure = refusal(); },
         {PreferencesRepository::failedLine(setting)},
         {LogLevel::warning},
         0,
         false,
         Outcome::throwsRefusal},
        {"skipped",
         [](RepositoryWorld &) {},
         {PreferencesRepository::skippedLine(setting)},
         {LogLevel::warning},
         0,
         false,
         Outcome::throwsUnavailable},
        {"sent without refresh",
         [&](RepositoryWorld &w) {
             withSettings(w);
             // The update is accepted, but there are no settings to read back afterwards. The
             // caller sees a normal return, with a warning in the log and the mirror unchanged.
             w.cache->forgetAfterUpdate = true;
         },
         {PreferencesRepository::sentWithoutRefreshLine(setting)},
         {LogLevel::warning},
         1,
         false,
         Outcome::returns},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RepositoryWorld w;
        c.arrange(w);
        Outcome outcome = Outcome::returns;
        try {
            TestSupport::await(w.repository.update(&UIParametersInfo::launchOnStartup, false));
        } catch (const PreferencesRepository::SettingsUnavailable &) {
            // Handlers are tried in order, so the specific type has to come before the general
            // runtime error.
            outcome = Outcome::throwsUnavailable;
        } catch (const std::runtime_error &error) {
            EXPECT_STREQ(error.what(), "refused");
            outcome = Outcome::throwsRefusal;
        }
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(w.lines(), QStringList{PreferencesRepository::requestedLine(setting)} + c.lines);
        EXPECT_EQ(w.log.levelOf(PreferencesRepository::requestedLine(setting)), LogLevel::info);
        EXPECT_EQ(w.log.levelOf(c.lines.first()), c.levels.front());
        EXPECT_EQ(w.cache->updates.size(), c.sent);
        // The setting starts as true and false is written. A changed mirror therefore reads false
        // and an unchanged one true, which is the negation of mirrorChanged.
        EXPECT_EQ(w.repository.parametersInfo().launchOnStartup, !c.mirrorChanged);
    }
}

// Turning extended logging on raises the stored level from warning to debug in the same update.
// Turning it off sends the level as it was, so warning stays warning.
TEST(PreferencesRepositoryTest, ExtendedLoggingOnAlsoSendsTheDebugLevelAndOffLeavesTheLevel)
{
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        RepositoryWorld w;
        UIParametersInfo stored;
        stored.logLevel = UILogLevel::warning;
        // Starts from the opposite value, so each round is a real change.
        stored.isExtendedLogEnabled = !on;
        // Sets what the next refresh will return; refreshData() then brings it into the mirror
        // before the write.
        w.cache->engineSettings = w.engine(stored);
        TestSupport::await(w.repository.refreshData());

        TestSupport::await(w.repository.update(&UIParametersInfo::isExtendedLogEnabled, on));
        ASSERT_EQ(w.cache->updates.size(), 1u);
        const UILogLevel expected = on ? UILogLevel::debug : UILogLevel::warning;
        EXPECT_EQ(w.cache->updates.front().logLevel, expected.toLMCLogLevel());
        EXPECT_EQ(w.cache->updates.front().extendedLog, on);
        EXPECT_EQ(w.repository.parametersInfo().logLevel, expected);
    }
}

// Makes the engine keep something other than what it was sent, so the test can tell which of the
// two the mirror follows.
TEST(PreferencesRepositoryTest, TheMirrorTakesTheEnginesAnswerNotTheValueSent)
{
    RepositoryWorld w;
    EXPECT_EQ(w.repository.parametersInfo(), UIParametersInfo()) << "the defaults before the first refresh";
    w.cache->store(w.engine(UIParametersInfo()));
    // Turns moveToTrash back on whatever was sent. The write goes out as false and the mirror ends
    // up true.
    w.cache->engineKeeps = [](ParametersInfo sent) {
        sent.moveToTrash = true;
        return sent;
    };
    TestSupport::await(w.repository.update(&UIParametersInfo::moveDeletedFilesToTrash, false));
    EXPECT_FALSE(w.cache->updates.front().moveToTrash);
    EXPECT_TRUE(w.repository.parametersInfo().moveDeletedFilesToTrash);
}

TEST(PreferencesRepositoryTest, ARefreshTakesTheEnginesSettingsAndAFailedOneKeepsTheMirror)
{
    RepositoryWorld w;
    UIParametersInfo stored;
    stored.shouldPurgeOldLogs = false;
    w.cache->engineSettings = w.engine(stored);
    TestSupport::await(w.repository.refreshData());
    EXPECT_FALSE(w.repository.parametersInfo().shouldPurgeOldLogs);

    // The engine now has different settings to offer, but the refresh fails, so the mirror must
    // keep what the earlier one brought.
    w.cache->engineSettings = w.engine(UIParametersInfo());
    w.cache->refreshFailure = refusal();
    EXPECT_THROW(TestSupport::await(w.repository.refreshData()), std::runtime_error);
    EXPECT_FALSE(w.repository.parametersInfo().shouldPurgeOldLogs);
}

// Starts two writes to different fields before either has finished. Each write sends the full
// settings, so a second one built too early would undo the first.
TEST(PreferencesRepositoryTest, WritesRunOneAfterTheOtherEachFromTheMirrorThePreviousLeft)
{
    RepositoryWorld w;
    w.cache->store(w.engine(UIParametersInfo()));
    w.cache->holdUpdates = true;
    QCoro::Task<> first = w.repository.update(&UIParametersInfo::launchOnStartup, false);
    QCoro::Task<> second = w.repository.update(&UIParametersInfo::moveDeletedFilesToTrash, false);
    TestSupport::drainEvents();
    ASSERT_EQ(w.cache->updates.size(), 1u) << "the second waits for the first";

    w.cache->heldUpdates.at(0).resolve();
    TestSupport::await(std::move(first));
    // The second update reaches the cache only after the first has finished, so its gate does not
    // exist yet and has to be waited for before index 1 is used.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w.cache->heldUpdates.size() == 2; }));
    w.cache->heldUpdates.at(1).resolve();
    TestSupport::await(std::move(second));

    // Both fields are false in the second update: autoStart from the first write, by way of the
    // mirror, and moveToTrash from its own.
    const ParametersInfo &sent = w.cache->updates.at(1);
    EXPECT_FALSE(sent.autoStart) << "the first write's value is carried, not the one before it";
    EXPECT_FALSE(sent.moveToTrash);
    EXPECT_FALSE(w.repository.parametersInfo().launchOnStartup);
    EXPECT_FALSE(w.repository.parametersInfo().moveDeletedFilesToTrash);
}

// The proxy value contains a password, which must reach the engine unchanged but stay out of the
// log.
TEST(PreferencesRepositoryTest, AProxyWriteLogsOnlyTheSettingsName)
{
    RepositoryWorld w;
    w.cache->store(w.engine(UIParametersInfo()));
    const QString password = QStringLiteral("pw-9f3c-secret");
    const UIProxyConfiguration proxy(UIProxyType::http, QStringLiteral("proxy.example"), 3128,
                                     UIProxyAuthType::needsAuth(QStringLiteral("ann"), password));
    TestSupport::await(w.repository.update(&UIParametersInfo::proxyConfiguration, proxy));
    EXPECT_EQ(w.cache->updates.front().proxyConfigInfo.pwd, password) << "the engine gets it";
    EXPECT_EQ(w.lines(), (QStringList{PreferencesRepository::requestedLine(QStringLiteral("proxyConfiguration")),
                                      PreferencesRepository::completedLine(QStringLiteral("proxyConfiguration"))}));
    // Goes through every captured message and not just the preference lines, so a leak from
    // another logger on the same container would show too.
    for (const QString &message : w.log.messages())
        EXPECT_FALSE(message.contains(password)) << qPrintable(message);
}

// A control's value written through the mirror: an equal value writes nothing, a failed write
// puts the control back, and the change that rollback reports writes nothing either.
TEST(PreferencesRepositoryTest, AControlWritesOnlyNewValuesAndGoesBackToTheMirrorOnFailure)
{
    RepositoryWorld w;
    w.cache->store(w.engine(UIParametersInfo()));
    bool control = true;
    int changes = 0;
    // Declared before the binding and filled after it, because the binding's setter calls this
    // function and the function in turn needs the binding.
    std::function<void(bool)> onControlChange;
    const Binding<bool> binding([&] { return control; },
                                [&](const bool &value) {
                                    control = value;
                                    onControlChange(value);
                                });
    onControlChange = [&](bool value) {
        ++changes;
        updateRepositoryValue(binding, &UIParametersInfo::launchOnStartup, value, w.repository);
    };

    // The mirror holds true as well, so nothing is sent and nothing is logged.
    updateRepositoryValue(binding, &UIParametersInfo::launchOnStartup, true, w.repository);
    TestSupport::drainEvents();
    EXPECT_TRUE(w.cache->updates.empty());
    EXPECT_TRUE(w.lines().isEmpty());

    w.cache->updateFailure = refusal();
    // Changes the variable directly and not through the binding, so the user's own change is not
    // counted in changes.
    control = false;
    updateRepositoryValue(binding, &UIParametersInfo::launchOnStartup, false, w.repository);
    TestSupport::drainEvents();
    EXPECT_TRUE(control) << "back to the mirror's value";
    // The refused write sets the control back to true through the binding, which raises changes to
    // 1 and calls the helper again. That value equals the mirror's, so the chain ends there with
    // one update sent.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(w.cache->updates.size(), 1u) << "the rollback's own change writes nothing";
    EXPECT_EQ(w.lines(), (QStringList{PreferencesRepository::requestedLine(QStringLiteral("launchOnStartup")),
                                      PreferencesRepository::failedLine(QStringLiteral("launchOnStartup"))}));
}

// No settings are stored, so the write is skipped before anything is sent. The control still
// returns from false to the mirror's default of true, as it does after a refusal.
TEST(PreferencesRepositoryTest, AControlWhoseWriteWasSkippedGoesBackToo)
{
    RepositoryWorld w;
    bool control = false;
    const Binding<bool> binding([&] { return control; }, [&](const bool &value) { control = value; });
    updateRepositoryValue(binding, &UIParametersInfo::shouldUseLog, false, w.repository);
    TestSupport::drainEvents();
    EXPECT_TRUE(control);
    EXPECT_EQ(w.lines(), (QStringList{PreferencesRepository::requestedLine(QStringLiteral("shouldUseLog")),
                                      PreferencesRepository::skippedLine(QStringLiteral("shouldUseLog"))}));
}
