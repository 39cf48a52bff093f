/*
 * Shows the preloading screen at fixed sizes and checks its error line, layout, toolbar and
 * spinner on real widgets. The first constructor argument decides whether the error line shows.
 * Geometry is first read after the screen has been shown and the events drained, since the layout
 * is not settled before that.
 */
#include "Lumora/UI/MainWindow/Preloading/PreloadingViewController.h"
#include "LumoraCoreUI/Widgets/Animation/ThemedAnimationView.h"
#include "LumoraCoreUI/Widgets/Navigation/SplitView/Toolbar.h"
#include "LumoraCoreUI/Widgets/Progress/Spinner.h"
#include "support/EnglishTexts.h"
#include "support/TestSupport.h"
#include "support/WidgetDemoServices.h"

#include <QLabel>
#include <QMainWindow>

#include <gtest/gtest.h>

using namespace Lumora;

namespace {

struct PreloadingFixture : ::testing::Test {
    // The values are matched by position, so their order has to follow MainWindowScreenServices.
    // The appearance is passed by address from `demo`, which therefore has to outlive the screens;
    // those are created inside the test bodies and go first.
    MainWindowScreenServices screenServices()
    {
        return {english.texts, demo.clock, demo.cache, &demo.appearance, demo.opener};
    }

    LumoraTest::EnglishTexts english;
    WidgetDemoServices demo{Appearance::light};
};

} // namespace

TEST_F(PreloadingFixture, TheErrorLineShowsOnlyForAnErrorAndKeepsItsPlaceWhenHidden)
{
    PreloadingViewController waiting(false, screenServices());
    PreloadingViewController failing(true, screenServices());
    for (PreloadingViewController *screen : {&waiting, &failing}) {
        // Both screens get the same size, so their geometries can be compared directly.
        screen->resize(900, 600);
        screen->show();
    }
    TestSupport::drainEvents();

    auto *hiddenLine = waiting.findChild<QLabel *>(QStringLiteral("errorLabel"));
    auto *shownLine = failing.findChild<QLabel *>(QStringLiteral("errorLabel"));
    ASSERT_NE(hiddenLine, nullptr);
    ASSERT_NE(shownLine, nullptr);
    // `isHidden` asks whether the label itself was hidden, whatever the visibility of its parents.
    EXPECT_TRUE(hiddenLine->isHidden());
    EXPECT_FALSE(shownLine->isHidden());
    EXPECT_EQ(shownLine->text(), QStringLiteral("Looks like we cannot load the app…"));
    EXPECT_EQ(hiddenLine->geometry(), shownLine->geometry()) << "the hidden line keeps its place";
    EXPECT_EQ(waiting.spinner()->geometry(), failing.spinner()->geometry());
}

TEST_F(PreloadingFixture, TheLoaderIsCentredAtMost150WithTheSpinner48BelowAndTheLine16BelowThat)
{
    PreloadingViewController screen(true, screenServices());
    screen.resize(900, 600);
    screen.show();
    TestSupport::drainEvents();

    const QRect loader = screen.findChild<QWidget *>(QStringLiteral("animationView"))->geometry();
    EXPECT_EQ(loader.size(), QSize(150, 150));
    // QRect counts its last pixel as inside. A loader 150 wide centred in 900 covers 375 to 524,
    // and its integer centre is 449, one less than 450. The same holds vertically: 225 to 374
    // gives 299.
    EXPECT_EQ(loader.center().x(), 450 - 1);
    EXPECT_EQ(loader.center().y(), 300 - 1);
    const QRect spinner = screen.findChild<Spinner *>(QStringLiteral("spinner"))->geometry();
    // `bottom()` is the last row inside the loader, 374, so 1 is added to reach its outer edge:
    // the spinner starts at 374 + 1 + 48 = 423. The error line is measured from the spinner in the
    // same way.
    EXPECT_EQ(spinner.top(), loader.bottom() + 1 + 48);
    EXPECT_EQ(spinner.size(), QSize(Spinner::kSmall, Spinner::kSmall));
    EXPECT_EQ(screen.errorLabel()->geometry().top(), spinner.bottom() + 1 + 16);

    // Too little room: the loader shrinks so that 16 points stay around it.
    screen.resize(120, 600);
    // A width of 120 leaves 120 - 32 = 88, which is below the limit of 150, so here the width
    // decides the size.
    EXPECT_EQ(screen.animationView()->geometry().width(), 120 - 2 * 16);
}

TEST_F(PreloadingFixture, ItsEmptyToolbarReplacesTheOneInstalledBefore)
{
    QMainWindow window;
    auto *previous = new Toolbar(&window);
    // A toolbar is installed before the screen arrives, so that there is one to replace. The
    // window takes ownership of its central widget, hence the plain `new` below.
    previous->installIn(window);
    window.setCentralWidget(new PreloadingViewController(false, screenServices()));
    window.show();
    TestSupport::drainEvents();

    Toolbar *installed = Toolbar::installedIn(&window);
    ASSERT_NE(installed, nullptr);
    EXPECT_EQ(installed->identifier(), QStringLiteral("PreloadingToolbar"));
    EXPECT_NE(installed, previous);
    EXPECT_TRUE(installed->actions().isEmpty());
}

TEST_F(PreloadingFixture, TheSpinnerTurnsWhileTheScreenWaits)
{
    PreloadingViewController screen(false, screenServices());
    screen.resize(900, 600);
    screen.show();
    TestSupport::drainEvents();

    // The running timer is taken as the sign that the spinner turns; no painted frames are
    // compared.
    EXPECT_TRUE(screen.spinner()->isTimerActive());
}
