/*
 * Checks a spinner with its text beside it, and then the spinner alone. The label view gets its
 * clock and its appearance from a shared services object, so a test can switch the appearance
 * under a living view. The spinner test drives a virtual clock by hand, which makes each phase
 * exact and needs no waiting.
 */
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Widgets/Labels/LoadingLabelView.h"
#include "LumoraCoreUI/Widgets/Progress/Spinner.h"
#include "support/WidgetDemoServices.h"

#include <QHBoxLayout>
#include <QLabel>

#include <gtest/gtest.h>

using namespace Lumora;
using namespace std::chrono_literals;

TEST(LoadingLabelViewTest, ASmallSpinnerIsFollowedByItsTextCentredAndFillingTheView)
{
    // Declared before the view, and so destroyed after it, because the view is handed a pointer to
    // its appearance.
    WidgetDemoServices services(Appearance::light);
    LoadingLabelView view(QStringLiteral("Loading <b>drives</b> & more"), services.clock, &services.appearance,
                          nullptr);

    auto *spinner = view.findChild<Spinner *>(QStringLiteral("progressIndicator"));
    auto *label = view.findChild<QLabel *>(QStringLiteral("label"));
    auto *stack = view.findChild<QHBoxLayout *>(QStringLiteral("stack"));
    ASSERT_NE(spinner, nullptr);
    ASSERT_NE(label, nullptr);
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(spinner->diameter(), Spinner::kSmall);
    EXPECT_EQ(spinner->size(), QSize(16, 16));
    EXPECT_EQ(stack->indexOf(spinner), 0);
    EXPECT_EQ(stack->indexOf(label), 1);
    EXPECT_EQ(stack->itemAt(0)->alignment(), Qt::AlignVCenter);
    EXPECT_EQ(stack->itemAt(1)->alignment(), Qt::AlignVCenter);
    // A default QMargins is zero on each side, so the row fills the view to its edges.
    EXPECT_EQ(stack->contentsMargins(), QMargins());
    // The caller's text is shown as written, never read as markup.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text(), QStringLiteral("Loading <b>drives</b> & more"));
}

TEST(LoadingLabelViewTest, ChangingTheTextChangesTheLabelAtOnce)
{
    WidgetDemoServices services(Appearance::light);
    LoadingLabelView view(QStringLiteral("Signing in"), services.clock, &services.appearance, nullptr);

    // No events are processed before the checks, so the new text has to reach the label within
    // this call.
    view.setStringValue(QStringLiteral("Choosing a drive"));

    EXPECT_EQ(view.stringValue(), QStringLiteral("Choosing a drive"));
    EXPECT_EQ(view.label()->text(), QStringLiteral("Choosing a drive"));
}

TEST(LoadingLabelViewTest, TheTextIsTertiaryInEachAppearance)
{
    WidgetDemoServices services(Appearance::light);
    LoadingLabelView view(QStringLiteral("Signing in"), services.clock, &services.appearance, nullptr);
    // Holds the light and the dark value of one token, one for each half of the test.
    const auto tertiary = asColor(ColorToken::textTertiary);

    EXPECT_EQ(view.label()->palette().color(QPalette::WindowText), tertiary.light);
    // The view is not rebuilt: the existing label's palette has to follow the change.
    services.setAppearance(Appearance::dark);
    EXPECT_EQ(view.label()->palette().color(QPalette::WindowText), tertiary.dark);
}

TEST(SpinnerTest, TurnsOneSpokeAStepWhileShownOnly)
{
    // Time moves when advance is called, not by itself.
    auto clock = std::make_shared<Platform::VirtualClock>();
    QWidget window;
    auto *spinner = new Spinner(clock, Spinner::kLarge, &window);
    EXPECT_EQ(spinner->size(), QSize(48, 48));

    // The window has not been shown yet, so this second must not start or turn the spinner.
    clock->advance(1000ms);
    EXPECT_FALSE(spinner->isTimerActive());
    EXPECT_EQ(spinner->phase(), 0);

    window.show();
    clock->advance(250ms);
    EXPECT_EQ(spinner->phase(), 3);
    // Three steps in 250 ms make twelve in 1000 ms, so the phase wraps round to 3 again instead of
    // reaching 15.
    clock->advance(1000ms);
    EXPECT_EQ(spinner->phase(), 3);

    window.hide();
    EXPECT_FALSE(spinner->isTimerActive());
    // Checked on the clock as well as on the spinner: a hidden spinner must leave no timer waiting
    // there.
    EXPECT_EQ(clock->pendingTimers(), 0u);
}
