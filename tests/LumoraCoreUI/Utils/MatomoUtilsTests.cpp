/*
 * Checks how MatomoUtils hands events to an analytics tracker and switches the tracker's opt-out
 * as the settings change. The fixture supplies a fake settings cache through a dependency
 * container, and the tests publish settings by storing them in that cache. A recording tracker
 * keeps the opt-out calls and the queued events in order, while one test runs the real tracker
 * against a loopback HTTP server. Construction applies the remembered choice first and then any
 * settings already in the cache, which is why the recorded opt-out lists start with a call that no
 * test makes itself.
 */
#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "Platform/Analytics/MatomoTracker.h"
#include "Platform/Async/VirtualClock.h"
#include "Platform/Settings/SettingsKeys.h"
#include "support/TemporarySettings.h"

#include "support/FakeSettingsCache.h"
#include "support/LoopbackHttpServer.h"
#include "support/RecordingAnalyticsTracker.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Lumora;
using Action = MatomoUtils::UserAction;
using Category = MatomoUtils::EventCategory;

namespace {

Lumora::ParametersInfo settingsWithMatomo(bool enabled)
{
    Lumora::ParametersInfo settings;
    settings.matomoEnabled = enabled;
    return settings;
}

struct MatomoUtilsFixture : testing::Test {
    MatomoUtilsFixture()
    {
        // The factory returns the fixture's own cache, so the object under test observes the same
        // instance that the tests store into. The capture copies the shared pointer, so the
        // factory shares ownership. Members are initialised before this body runs, so both the
        // cache and the container exist by now.
        container.store(QuorvantixDI::Factory::of<SettingsCacheObservable>(
            [cache = cache](const auto &, auto &) { return cache; }));
    }

    // The tracker is a parameter so that a test can put the real one in place of the recorder,
    // which the overload without arguments uses.
    std::unique_ptr<MatomoUtils> make(std::shared_ptr<Platform::AnalyticsTracker> aTracker)
    {
        return std::make_unique<MatomoUtils>(std::move(aTracker), *settings.settings, container);
    }
    std::unique_ptr<MatomoUtils> make() { return make(tracker); }

    QStringList queuedNames() const
    {
        QStringList names;
        for (const auto &event : tracker->queued)
            names.append(event.name);
        return names;
    }

    LumoraTest::TemporarySettings settings;
    QuorvantixDI::SimpleResolver container;
    std::shared_ptr<LumoraTest::FakeSettingsCache> cache = std::make_shared<LumoraTest::FakeSettingsCache>();
    std::shared_ptr<LumoraTest::RecordingAnalyticsTracker> tracker =
        std::make_shared<LumoraTest::RecordingAnalyticsTracker>();
};

} // namespace

TEST_F(MatomoUtilsFixture, TheRememberedChoiceGovernsUntilTheEnginesSettingsArrive)
{
    // Must be set before make(), because the remembered choice is applied during construction.
    settings.settings->setValue(Platform::SettingsKeys::lastKnownMatomoEnabled, false);
    auto matomo = make();
    matomo->track(Category::homePage(), Action::click, QStringLiteral("before settings"));
    EXPECT_TRUE(tracker->queued.empty()) << "discarded while opted out";

    cache->store(settingsWithMatomo(true));
    matomo->track(Category::homePage(), Action::click, QStringLiteral("after settings"));
    // The opt-out is the inverse of the setting: the remembered false gives true, and the stored
    // true gives false.
    EXPECT_EQ(tracker->optOuts, (std::vector<bool>{true, false}));
    // The event tracked while opted out is lost for good and does not reappear after opting in.
    EXPECT_EQ(queuedNames(), QStringList{"after settings"});
}

TEST_F(MatomoUtilsFixture, OnAFirstRunEventsAreQueuedFromTheStart)
{
    auto matomo = make();
    matomo->track(QStringLiteral("search"), Action::input, QStringLiteral("query"));
    // With no remembered choice tracking starts enabled, and the tracker is told so explicitly
    // with a single call.
    EXPECT_EQ(tracker->optOuts, std::vector<bool>{false});
    EXPECT_EQ(queuedNames(), QStringList{"query"});
}

TEST_F(MatomoUtilsFixture, SettingsKnownBeforeConstructionApplyAtOnce)
{
    cache->store(settingsWithMatomo(false));
    auto matomo = make();
    // The first entry is the first-run default, the second comes from the cached settings. Both
    // are made during construction, before any event can be tracked.
    EXPECT_EQ(tracker->optOuts, (std::vector<bool>{false, true}));
    EXPECT_TRUE(tracker->isOptedOut());
}

TEST_F(MatomoUtilsFixture, RepeatedSettingsValuesChangeNothing)
{
    auto matomo = make();
    // Six values lead to only three further calls. The first true is passed on although it matches
    // the state set at construction, the second true is dropped, the first false opts out, the
    // next two are dropped, and the last true opts in again.
    for (bool enabled : {true, true, false, false, false, true})
        cache->store(settingsWithMatomo(enabled));
    EXPECT_EQ(tracker->optOuts, (std::vector<bool>{false, false, true, false}));
}

TEST_F(MatomoUtilsFixture, ReleasedInstanceNoLongerFollowsTheSettings)
{
    auto matomo = make();
    matomo.reset();
    // The cache outlives the released object, so a subscription left behind would show up as a
    // second opt-out call.
    cache->store(settingsWithMatomo(false));
    EXPECT_EQ(tracker->optOuts, std::vector<bool>{false});
}

TEST_F(MatomoUtilsFixture, EventsCarryTheirCategoryActionNameAndValue)
{
    auto matomo = make();
    // A bool value is sent as a number, 0 for false and 1 for true. A float goes through as it is,
    // and a call without a value leaves the field absent, which is not the same as 0.
    matomo->track(Category::errors(), Action::click, QStringLiteral("retry"), false);
    matomo->track(Category::UpdateDialog(), Action::data, QStringLiteral("shown"), true);
    matomo->track(Category::navBar(), Action::drag, QStringLiteral("moved"), 2.5f);
    matomo->track(QStringLiteral("custom"), Action::longPress, QStringLiteral("held"));
    const std::vector<Platform::AnalyticsEvent> expected{
        {"errors", "click", "retry", 0.0f},
        {"UpdateDialog", "data", "shown", 1.0f},
        {"navBar", "drag", "moved", 2.5f},
        {"custom", "longPress", "held", std::nullopt},
    };
    EXPECT_EQ(tracker->queued, expected);
}

TEST_F(MatomoUtilsFixture, OptingOutThroughTheSettingsDropsWhatTheRealTrackerHolds)
{
    TestSupport::LoopbackHttpServer server;
    ASSERT_TRUE(server.isListening());
    auto clock = std::make_shared<Platform::VirtualClock>();
    // The port is known only once the server listens, so the address is put together at run time.
    auto realTracker = std::make_shared<Platform::MatomoTracker>(
        QStringLiteral("41"), QUrl(QStringLiteral("http://127.0.0.1:%1/matomo.php").arg(server.port())), clock);
    auto matomo = make(realTracker);

    matomo->track(Category::homePage(), Action::click, QStringLiteral("while on"));
    // Opting out must empty the tracker's queue as well as refuse new events. Of the three events
    // tracked here, the first is dropped from the queue, the second is never taken in, and only
    // the third is left to send.
    cache->store(settingsWithMatomo(false));
    matomo->track(Category::homePage(), Action::click, QStringLiteral("while off"));
    cache->store(settingsWithMatomo(true));
    matomo->track(Category::homePage(), Action::click, QStringLiteral("on again"));

    // The virtual clock makes the dispatch due without waiting, but the HTTP traffic is real, so
    // the test has to wait for the request to arrive.
    clock->advance(Platform::MatomoTracker::kDispatchInterval);
    ASSERT_TRUE(server.waitForRequests(1));
    const auto requests = QJsonDocument::fromJson(server.requests().front().body).object().value("requests").toArray();
    // Stops the test on a wrong count, because the next check reads the first element.
    ASSERT_EQ(requests.size(), 1);
    EXPECT_TRUE(requests[0].toString().contains("&e_n=on%20again")) << qPrintable(requests[0].toString());
}

TEST(MatomoUtilsTest, CategoriesAndActionsAreSentAsNamed)
{
    // Names are compared exactly, capitals included, so "UpdateDialog" keeps its capital while the
    // others start in lower case.
    const std::pair<const Category &, const char *> categories[] = {
        {Category::onboardingWelcomePage(), "onboardingWelcomePage"},
        {Category::onboardingConnectionFailedPage(), "onboardingConnectionFailedPage"},
        {Category::onboardingSyncConfigurationPage(), "onboardingSyncConfigurationPage"},
        {Category::driveSetupDialog(), "driveSetupDialog"},
        {Category::search(), "search"},
        {Category::startPauseButton(), "startPauseButton"},
        {Category::homePage(), "homePage"},
        {Category::syncSelector(), "syncSelector"},
        {Category::navBar(), "navBar"},
        {Category::activityPage(), "activityPage"},
        {Category::errorPage(), "errorPage"},
        {Category::errors(), "errors"},
        {Category::batchConflictResolutionPage(), "batchConflictResolutionPage"},
        {Category::individualConflictResolutionPage(), "individualConflictResolutionPage"},
        {Category::generalSettingsPage(), "generalSettingsPage"},
        {Category::accountsSettingsPage(), "accountsSettingsPage"},
        {Category::advancedSettingsPage(), "advancedSettingsPage"},
        {Category::driveManagementPage(), "driveManagementPage"},
        {Category::driveAdvancedSyncsPage(), "driveAdvancedSyncsPage"},
        {Category::exclusionSelector(), "exclusionSelector"},
        {Category::asleepErrorPage(), "asleepErrorPage"},
        {Category::driveAccessDeniedPage(), "driveAccessDeniedPage"},
        {Category::loginErrorPage(), "loginErrorPage"},
        {Category::maintenanceErrorPage(), "maintenanceErrorPage"},
        {Category::notRenewErrorPage(), "notRenewErrorPage"},
        {Category::UpdateDialog(), "UpdateDialog"},
    };
    // Counts the rows of this table, so a new category needs its own row here to be covered.
    EXPECT_EQ(std::size(categories), 26u);
    for (const auto &[category, name] : categories)
        EXPECT_EQ(category.displayName, QLatin1String(name));

    // Each action must survive the round trip through its text form.
    for (const auto action : {Action::click, Action::input, Action::drag, Action::longPress, Action::data})
        EXPECT_EQ(MatomoUtils::userAction(MatomoUtils::rawValue(action)), action);
    EXPECT_EQ(MatomoUtils::rawValue(Action::longPress), "longPress");
    // Parsing is exact: other capitals, an added space or an empty text give no action instead of
    // a near match.
    for (const char *text : {"long press", "LongPress", "longpress", ""})
        EXPECT_EQ(MatomoUtils::userAction(QString::fromLatin1(text)), std::nullopt) << text;
}
