/*
 * Follows engine settings from a fake cache through the observer to the values that screens use.
 * Settings are stored in the cache, events are drained, and the tests then look at what the
 * publisher sent and at what the observer holds. Delivery takes a turn of the event loop, so
 * checks before the drain expect nothing yet. The last test puts a holder on top of the observer
 * and counts its change signals.
 */
#include "Lumora/Observers/ObservedSettings.h"
#include "Lumora/Observers/SettingsObserver.h"
#include "support/FakeSettingsCache.h"
#include "support/ReportingContainer.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Only the flag varies between calls, so two results with the same flag are equal. It shows up on
// the screens' side as launchOnStartup.
Lumora::ParametersInfo engineSettings(bool autoStart)
{
    Lumora::ParametersInfo settings;
    settings.language = LMC::Language{1};
    settings.logLevel = LMC::LogLevel{1};
    settings.distributionChannel = LMC::DistributionChannel{1};
    settings.autoStart = autoStart;
    return settings;
}

struct SettingsWorld {
    LumoraTest::ReportingContainer reporting;
    std::shared_ptr<LumoraTest::FakeSettingsCache> cache = std::make_shared<LumoraTest::FakeSettingsCache>();

    std::unique_ptr<Lumora::SettingsObserver> makeObserver()
    {
        // One fake fills both cache parameters, so what the observer reads and what it subscribes
        // to come from the same store.
        return std::make_unique<Lumora::SettingsObserver>(cache, cache, reporting.container);
    }
    Lumora::UIParametersInfo uiSettings(const Lumora::ParametersInfo &settings)
    {
        return Lumora::UIParametersInfo(settings, reporting.container);
    }
};

TEST(SettingsObserver, HoldsTheDefaultsAndEmitsNothingUntilTheCacheHasSettings)
{
    SettingsWorld world;
    const auto observer = world.makeObserver();
    std::vector<Lumora::UIParametersInfo> values;
    const Platform::Cancellable subscription = observer->settingsPublisher().sink(
        [&values](const Lumora::UIParametersInfo &value) { values.push_back(value); });
    TestSupport::drainEvents();
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(observer->settings(), Lumora::UIParametersInfo());

    world.cache->store(engineSettings(false));
    EXPECT_TRUE(values.empty()) << "delivered on a later turn";
    TestSupport::drainEvents();
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values.front(), world.uiSettings(engineSettings(false)));
    EXPECT_FALSE(observer->settings().launchOnStartup);
}

TEST(SettingsObserver, AChangeOnlyInFieldsTheScreensDoNotShowEmitsNothing)
{
    SettingsWorld world;
    // Stored before the observer exists, so both its first read and its subscription find these
    // settings.
    world.cache->store(engineSettings(true));
    const auto observer = world.makeObserver();
    std::vector<Lumora::UIParametersInfo> values;
    const Platform::Cancellable subscription = observer->settingsPublisher().sink(
        [&values](const Lumora::UIParametersInfo &value) { values.push_back(value); });
    TestSupport::drainEvents();
    // The read and the cache's replay: both sent, equal.
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0], world.uiSettings(engineSettings(true)));
    EXPECT_EQ(values[1], values[0]);
    // Drops the two starting values so that the checks below count only what later stores cause.
    values.clear();

    // Differs from the stored settings in three fields that have no effect on the screens' value.
    // Storing it twice covers both a first change and a plain repeat.
    Lumora::ParametersInfo unseen = engineSettings(true);
    unseen.monoIcons = true;
    unseen.darkTheme = true;
    unseen.askBeforeDelete = true;
    world.cache->store(unseen);
    world.cache->store(unseen);
    TestSupport::drainEvents();
    EXPECT_TRUE(values.empty());

    // The flag now differs, so exactly one value must come through.
    world.cache->store(engineSettings(false));
    TestSupport::drainEvents();
    ASSERT_EQ(values.size(), 1u);
    EXPECT_FALSE(values.front().launchOnStartup);
}

TEST(SettingsObserver, StopsWhenReleasedBeforeItsFirstTurn)
{
    SettingsWorld world;
    // The observer is gone before its queued first turn runs. That turn must cope with its absence
    // and must not leave a subscription in the cache.
    world.makeObserver().reset();
    TestSupport::drainEvents();
    EXPECT_EQ(world.cache->subject.subscriberCount(), 0u);
}

TEST(ObservedSettings, AHolderMadeLaterStartsFromTheCurrentSettingsAndFollowsChanges)
{
    SettingsWorld world;
    world.cache->store(engineSettings(false));
    const auto observer = world.makeObserver();
    TestSupport::drainEvents();

    // Created after the drain, when the first values have already been sent, so it has to take its
    // starting value from the observer itself.
    Lumora::ObservedSettings holder(*observer, nullptr);
    int changes = 0;
    QObject::connect(&holder, &Lumora::ObservedValueNotifier::changed, &holder, [&changes] { ++changes; });
    EXPECT_FALSE(holder.value().launchOnStartup);

    world.cache->store(engineSettings(true));
    TestSupport::drainEvents();
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(holder.value().launchOnStartup);
}

} // namespace
