/*
 * Tests a view that wraps a player and replaces it whenever the artwork to show changes. The pair
 * and the appearance together give an identity string; a new identity means a new player, and an
 * unchanged one keeps the current player running. The tests follow the player through a guarded
 * pointer and compare identities before and after each change. Old players may go through the
 * event queue, so events are drained before checking.
 */
#include "LumoraCoreUI/Utils/Animation/LottieAnimation.h"
#include "LumoraCoreUI/Widgets/Animation/LottieAnimationView.h"
#include "LumoraCoreUI/Widgets/Animation/ThemedLottieView.h"
#include "support/WidgetDemoServices.h"

#include <QPointer>
#include <QSet>

#include <iterator>

#include <gtest/gtest.h>

using namespace Lumora;

namespace {

class ThemedLottieViewTest : public ::testing::Test {
protected:
    QString shownName() const
    {
        // Covers both a view without a player and a player whose artwork could not be loaded;
        // either gives an empty name.
        const auto *player = view.player();
        return player && player->animation() ? player->animation()->name() : QString();
    }

    WidgetDemoServices services{Appearance::light};
    // Built from pointers and handles in services, so it is declared after them and destroyed
    // before them.
    ThemedLottieView view{ThemedAnimation::cloudSync(),
                          LottieLoopMode::autoReverse,
                          &services.appearance,
                          services.clock,
                          services.cache,
                          nullptr};
};

} // namespace

TEST_F(ThemedLottieViewTest, PlaysTheArtworkOfTheSchemeWithItsLoopMode)
{
    ASSERT_NE(view.player(), nullptr);
    EXPECT_EQ(shownName(), QStringLiteral("cloud-sync-light"));
    EXPECT_EQ(view.player()->loopMode(), LottieLoopMode::autoReverse);
    // The view is never shown or told to play: construction alone loads the artwork and starts it.
    EXPECT_TRUE(view.player()->isAnimationPlaying());
}

TEST_F(ThemedLottieViewTest, ASchemeOrPairChangeBuildsANewPlayerAndNothingElseDoes)
{
    struct Step {
        const char *name;
        std::function<void()> change;
        // Whether the step must give a new identity and destroy the old player; the two always go
        // together.
        bool rebuilt;
        const char *shown;
    };
    // The steps share one view and build on each other, so their order matters. The offline pair,
    // for example, is set while the scheme is dark and therefore shows "offline-dark" first, and
    // the next step turns it into "offline-light".
    const Step steps[] = {
        {"same pair again", [this] { view.setAnimation(ThemedAnimation::cloudSync()); }, false, "cloud-sync-light"},
        {"dark scheme", [this] { services.setAppearance(Appearance::dark); }, true, "cloud-sync-dark"},
        {"redraw", [this] { view.repaint(); }, false, "cloud-sync-dark"},
        {"other pair", [this] { view.setAnimation(ThemedAnimation::offline()); }, true, "offline-dark"},
        {"light scheme", [this] { services.setAppearance(Appearance::light); }, true, "offline-light"},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        // Becomes null once the old player is destroyed, so isNull() below tells a real
        // replacement from a player that was merely given other artwork.
        const QPointer<LottieAnimationView> before = view.player();
        const QString identityBefore = view.identity();

        step.change();
        Platform::VirtualClock::drainEvents();

        EXPECT_EQ(view.identity() != identityBefore, step.rebuilt);
        EXPECT_EQ(before.isNull(), step.rebuilt);
        EXPECT_EQ(shownName(), QString::fromLatin1(step.shown));
        // Exactly one player remains after each step: an old one left beside the new one would be
        // found here.
        EXPECT_EQ(view.findChildren<LottieAnimationView *>().size(), 1);
    }
}

TEST_F(ThemedLottieViewTest, AnArtworkThatCannotBeFoundLeavesThePlayerEmpty)
{
    services.setAppearance(Appearance::dark);
    const ThemedAnimation pair(QStringLiteral("cloud-sync-light"), QStringLiteral("missing-dark"));

    // The scheme is already dark, so the constructor looks for the missing file. The failure must
    // not escape as an exception; the player exists but has no animation.
    ThemedLottieView missing(pair, LottieLoopMode::loop, &services.appearance, services.clock, services.cache, nullptr);
    missing.resize(40, 40);

    ASSERT_NE(missing.player(), nullptr);
    EXPECT_EQ(missing.player()->animation(), nullptr);
    EXPECT_FALSE(missing.player()->isAnimationPlaying());
    // Nothing is drawn: every pixel stays transparent.
    QImage drawn(40, 40, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it is cleared before it is drawn on.
    drawn.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground leaves out the view's own background, which would
    // otherwise make the pixels opaque and hide what the player draws.
    missing.render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(drawn.pixelColor(20, 20).alpha(), 0);
}

TEST_F(ThemedLottieViewTest, EveryPairInEveryAppearanceHasAnIdentityOfItsOwn)
{
    // Two artworks sharing an identity would keep the first one's player: the rebuild never comes.
    const ThemedAnimation *pairs[] = {
        &ThemedAnimation::LumoraCheckmark(),
        &ThemedAnimation::cloudPause(),
        &ThemedAnimation::cloudSync(),
        &ThemedAnimation::offline(),
        &ThemedAnimation::LumoraLoader(),
        &ThemedAnimation::LumoraSynchronizeFiles(),
        &ThemedAnimation::permissionFullDiskAccess(),
        &ThemedAnimation::permissionNimbraExtension(),
        &ThemedAnimation::backgroundActivity(),
    };
    QSet<QString> identities;
    for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
        services.setAppearance(appearance);
        for (const ThemedAnimation *pair : pairs) {
            view.setAnimation(*pair);
            // Read straight after the change, without draining events: the identity is up to date
            // at once. Equal strings would collapse in the set and lower the count below.
            identities.insert(view.identity());
        }
    }
    // Nine pairs in two appearances must give 18 different identities.
    EXPECT_EQ(identities.size(), 2 * qsizetype(std::size(pairs)));
}
