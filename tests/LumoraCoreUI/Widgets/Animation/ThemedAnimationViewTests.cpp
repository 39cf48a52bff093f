/*
 * Tests a view that holds a light and dark pair of animations and shows the one for the current
 * appearance. loadAnimation() is a task whose failure reaches the caller as an exception, whereas
 * a reload caused by an appearance change runs later from the event queue and keeps its failure to
 * itself. Tests that change the appearance therefore drain the events before they look at the
 * view.
 */
#include "LumoraCoreUI/Utils/Animation/AnimationLoadError.h"
#include "LumoraCoreUI/Utils/Animation/LottieAnimation.h"
#include "LumoraCoreUI/Widgets/Animation/ThemedAnimationView.h"
#include "support/WidgetDemoServices.h"

#include "support/SettledTask.h"

#include <gtest/gtest.h>

using namespace Lumora;

namespace {

// The resources have both loader files; no file is named "missing-dark".
const ThemedAnimation kLoader = ThemedAnimation::LumoraLoader();
// Loads in the light appearance and fails in the dark one, so a test picks success or failure
// through the appearance alone.
const ThemedAnimation kDarkMissing(QStringLiteral("lumora-loader-light"), QStringLiteral("missing-dark"));

class ThemedAnimationViewTest : public ::testing::Test {
protected:
    // Empty when the view has no animation, so tests can compare names without checking for null.
    QString shownName() const { return view.animation() ? view.animation()->name() : QString(); }

    WidgetDemoServices services{Appearance::light};
    // Takes a pointer to the appearance inside services, so it must be declared after services:
    // members are destroyed in reverse order, and the view goes first.
    ThemedAnimationView view{services.clock, services.cache, &services.appearance, nullptr};
};

struct VariantCase {
    const char *name;
    Appearance appearance;
    const ThemedAnimation *pair;
    // Name of the artwork expected on screen, empty if nothing could be loaded.
    const char *shown;
    // Name the load error must report, or null when loading must succeed.
    const char *missing;
};

} // namespace

TEST_F(ThemedAnimationViewTest, TheAppearanceInForceChoosesTheArtwork)
{
    const VariantCase cases[] = {
        {"light", Appearance::light, &kLoader, "lumora-loader-light", nullptr},
        {"dark", Appearance::dark, &kLoader, "lumora-loader-dark", nullptr},
        {"dark file missing, light", Appearance::light, &kDarkMissing, "lumora-loader-light", nullptr},
        {"dark file missing, dark", Appearance::dark, &kDarkMissing, "", "missing-dark"},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Each case gets its own services and view, so neither an earlier animation nor a cached
        // one can hide a failed load.
        WidgetDemoServices caseServices(testCase.appearance);
        ThemedAnimationView caseView(caseServices.clock, caseServices.cache, &caseServices.appearance, nullptr);

        std::optional<AnimationLoadError> failure;
        try {
            // An error thrown inside the load task comes out of settled(), which is why the try
            // block surrounds it.
            settled(caseView.loadAnimation(*testCase.pair));
        } catch (const AnimationLoadError &error) {
            failure = error;
        }

        // The pair is kept even when its artwork fails, and the view does not start playing.
        EXPECT_EQ(caseView.themedAnimation(), *testCase.pair);
        EXPECT_FALSE(caseView.isAnimationPlaying());
        EXPECT_EQ(caseView.animation() ? caseView.animation()->name() : QString(), QString::fromLatin1(testCase.shown));
        if (testCase.missing) {
            ASSERT_TRUE(failure.has_value());
            EXPECT_EQ(failure->kind(), AnimationLoadError::Kind::assetNotFound);
            EXPECT_EQ(failure->name(), QString::fromLatin1(testCase.missing));
        } else {
            EXPECT_FALSE(failure.has_value());
        }
    }
}

TEST_F(ThemedAnimationViewTest, AFailedLoadKeepsTheAnimationShownBefore)
{
    settled(view.loadAnimation(ThemedAnimation::cloudSync()));
    // With the signals blocked, the view does not hear of the change to dark and does not reload
    // its pair. The light cloud artwork is then still on screen when the failing load below runs
    // in the dark appearance.
    services.appearance.blockSignals(true);
    services.setAppearance(Appearance::dark);
    services.appearance.blockSignals(false);

    EXPECT_THROW(settled(view.loadAnimation(kDarkMissing)), AnimationLoadError);

    EXPECT_EQ(shownName(), QStringLiteral("cloud-sync-light"));
    // After a failure the two differ on purpose: the pair is already the new one, while the
    // picture is still the old one.
    EXPECT_EQ(view.themedAnimation(), kDarkMissing);
}

TEST_F(ThemedAnimationViewTest, AnAppearanceChangeSwitchesArtworkAndKeepsTheLoopMode)
{
    for (const auto mode : {LottieLoopMode::loop, LottieLoopMode::autoReverse, LottieLoopMode::playOnce}) {
        SCOPED_TRACE(int(mode));
        // The previous round ended in dark. Going back to light and draining the events finishes
        // that reload before the next round starts.
        services.setAppearance(Appearance::light);
        Platform::VirtualClock::drainEvents();
        settled(view.loadAnimation(kLoader));
        view.setLoopMode(mode);
        view.play();

        services.setAppearance(Appearance::dark);
        // The switch is queued by the appearance change, so the new artwork is in place only after
        // the events have run.
        Platform::VirtualClock::drainEvents();

        EXPECT_EQ(shownName(), QStringLiteral("lumora-loader-dark"));
        EXPECT_EQ(view.loopMode(), mode);
        EXPECT_TRUE(view.isAnimationPlaying());
        // The clock is not advanced, so the new artwork must start from its first frame and not
        // take over a position from the old one.
        EXPECT_DOUBLE_EQ(view.currentFrame(), 0);
    }
}

TEST_F(ThemedAnimationViewTest, AViewNeverGivenAPairIgnoresAppearanceChanges)
{
    services.setAppearance(Appearance::dark);
    services.setAppearance(Appearance::light);
    Platform::VirtualClock::drainEvents();

    EXPECT_EQ(view.animation(), nullptr);
    // No pair was ever given, so a change of appearance has nothing to load and must not invent
    // one.
    EXPECT_FALSE(view.themedAnimation().has_value());
    EXPECT_FALSE(view.isAnimationPlaying());
}

TEST_F(ThemedAnimationViewTest, AReloadThatFailsIsDroppedAndTheOldArtworkStays)
{
    // Succeeds because the appearance is still light; only the reload after the change to dark
    // meets the missing file.
    settled(view.loadAnimation(kDarkMissing));
    view.setLoopMode(LottieLoopMode::loop);

    services.setAppearance(Appearance::dark);
    Platform::VirtualClock::drainEvents();

    EXPECT_EQ(shownName(), QStringLiteral("lumora-loader-light"));
    EXPECT_FALSE(view.isAnimationPlaying());
}

TEST_F(ThemedAnimationViewTest, AViewGoneBeforeItsReloadRunsIsLeftAlone)
{
    auto *doomed = new ThemedAnimationView(services.clock, services.cache, &services.appearance, nullptr);
    settled(doomed->loadAnimation(kLoader));

    // Queues a reload for the view, which is deleted before the queue runs. Draining the events
    // afterwards must not touch the deleted view.
    services.setAppearance(Appearance::dark);
    delete doomed;
    Platform::VirtualClock::drainEvents();

    EXPECT_EQ(services.appearance.appearance(), Appearance::dark);
}
