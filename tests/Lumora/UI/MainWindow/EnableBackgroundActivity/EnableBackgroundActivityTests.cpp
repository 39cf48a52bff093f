#include "Lumora/Routers/MainWindowRouter.h"
#include "Lumora/UI/MainWindow/EnableBackgroundActivity/EnableBackgroundActivityView.h"
#include "Lumora/UI/MainWindow/EnableBackgroundActivity/EnableBackgroundActivityViewController.h"
#include "Lumora/UI/MainWindow/EnableBackgroundActivity/InstructionView.h"
#include "LumoraCoreUI/Widgets/Animation/ThemedLottieView.h"
#include "LumoraCoreUI/Widgets/Labels/StyledTextLabel.h"
#include "support/EnglishTexts.h"
#include "support/FakeXPCConnectionProvider.h"
#include "support/TestSupport.h"
#include "support/WidgetDemoServices.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace Lumora;

namespace {

// The services carry a raw pointer to demo.appearance. Each test keeps its screen as a local
// variable, so the screen is gone before the fixture's members are destroyed.
struct EnableBackgroundActivityFixture : ::testing::Test {
    MainWindowScreenServices screenServices()
    {
        return {english.texts, demo.clock, demo.cache, &demo.appearance, demo.opener};
    }

    LumoraTest::EnglishTexts english;
    WidgetDemoServices demo{Appearance::light};
    std::shared_ptr<LumoraTest::FakeXPCConnectionProvider> provider =
        std::make_shared<LumoraTest::FakeXPCConnectionProvider>();
    std::shared_ptr<MainWindowRouter> router = std::make_shared<MainWindowRouter>();
};

} // namespace

TEST_F(EnableBackgroundActivityFixture, TheStepsAreNumberedOneToThreeInTheOrderOfTheInstructions)
{
    EnableBackgroundActivityViewController screen(provider, router, screenServices());
    const struct {
        int index;
        const char *plain;
    } expected[] = {
        {1, "Open your desktop\u2019s settings"},
        {2, "Go to the applications started automatically (Autostart)"},
        {3, "Switch on the Lumora agent\u2019s autostart entry"},
    };
    for (const auto &step : expected) {
        auto *view = screen.findChild<InstructionView *>(QStringLiteral("InstructionView_%1").arg(step.index));
        // Stops the test before a null view is dereferenced. It also covers the lookup of
        // InstructionView_2 after the loop, which has no check of its own.
        ASSERT_NE(view, nullptr) << step.index;
        EXPECT_EQ(view->numberLabel()->text(), QString::number(step.index));
        // The expected strings contain the curly apostrophe U+2019, which Latin-1 lacks, so they
        // must be decoded as UTF-8.
        EXPECT_EQ(view->label()->styledText().plainText(), QString::fromUtf8(step.plain));
    }
    // The other system's settings page is no place here: the step names the desktop's autostart.
    auto *autostart = screen.findChild<InstructionView *>(QStringLiteral("InstructionView_2"));
    EXPECT_TRUE(autostart->label()->styledText().links().isEmpty());
    EXPECT_EQ(screen.findChild<QLabel *>(QStringLiteral("enableBackgroundActivityTitle"))->text(),
              QStringLiteral("Reactivate Lumora to continue"));
}

TEST_F(EnableBackgroundActivityFixture, TheButtonShowsPreloadingAtOnceAndReconnectsToTheAgent)
{
    // Starting on this screen's own route means the route compared after the click must come from
    // the click.
    router->navigate(WindowRoute::enableBackgroundActivity());
    EnableBackgroundActivityViewController screen(provider, router, screenServices());
    auto *button = screen.findChild<QPushButton *>(QStringLiteral("buttonLumoraIsActivated"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("I’ve activated Lumora"));

    QTest::mouseClick(button, Qt::LeftButton);

    // Read before any events are drained, so the route has to change inside the click itself. The
    // reconnection is counted only after draining and may therefore be queued.
    EXPECT_TRUE(router->currentRoute() == WindowRoute::preloading(false));
    TestSupport::drainEvents();
    EXPECT_EQ(provider->reconnections, 1);
}

TEST_F(EnableBackgroundActivityFixture, NeverSmallerThan600By300WithTheLeftColumnTakingTwoThirds)
{
    EnableBackgroundActivityViewController screen(provider, router, screenServices());
    EnableBackgroundActivityView *view = screen.rootView();
    EXPECT_EQ(view->minimumSize(), QSize(600, 300));
    for (int width : {600, 900, 1200}) {
        SCOPED_TRACE(width);
        screen.resize(width, 500);
        // Qt lays out a hidden widget only when it is shown, and posts later layout requests as
        // events, so geometry is read after both show and drain.
        screen.show();
        TestSupport::drainEvents();
        // The product is truncated to whole pixels: 600 gives 396, 900 gives 594 and 1200 gives
        // 792.
        EXPECT_EQ(view->leftColumn()->width(), int(width * 0.66));
        EXPECT_EQ(view->animationSide()->x(), view->leftColumn()->width());
        // QRect::right() is left plus width minus one. At 600 the animation side must run from x
        // 396 to 599, leaving no gap at the edge.
        EXPECT_EQ(view->animationSide()->geometry().right(), width - 1);
    }
    // At the smallest size the steps no longer fit: they scroll, each line at its full height.
    screen.resize(600, 300);
    TestSupport::drainEvents();
    for (QLabel *label : view->leftColumn()->findChildren<QLabel *>()) {
        // A label scrolled out of the viewport still counts as visible, so the steps below the
        // fold are measured too.
        if (!label->isVisible() || !label->wordWrap())
            continue;
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_GE(label->height(), label->heightForWidth(label->width()));
    }
    EXPECT_GE(view->activatedButton()->height(), view->activatedButton()->sizeHint().height());
    // A maximum above zero means the content is taller than the viewport and there is something to
    // scroll.
    EXPECT_GT(view->leftColumn()->verticalScrollBar()->maximum(), 0);

    auto *animation = view->findChild<ThemedLottieView *>(QStringLiteral("animationView"));
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->loopMode(), LottieLoopMode::autoReverse);
}
