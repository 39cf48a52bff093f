/*
 * Checks how the notification view turns a state into visible parts, colours and layout, and how
 * the header places and shortens the application's name. NotificationFixture holds a view in the
 * light appearance; tests pass a state to configure() and then read the named child widgets. A
 * parameterised test covers which parts show, and single tests cover colours, successive states
 * and wrapping. The header test stands alone and builds its own widget.
 */
#include "Lumora/UI/MainWindow/Sidebar/SidebarHeaderView.h"
#include "Lumora/UI/MainWindow/Sidebar/SidebarNotificationView.h"
#include "LumoraCore/Constants/Constants.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"

#include "support/TestSupport.h"

#include <QLabel>
#include <QProgressBar>

#include <gtest/gtest.h>

using namespace Lumora;
using State = SidebarNotificationState;

namespace SidebarNotificationViewTests {

// The four flags compare as one value. GoogleTest finds PrintTo and prints a mismatch as four
// digits in member order, so 1010 means the row and the text show without icon or progress.
struct Visible {
    bool labelRow, imageView, textField, progressIndicator;
    friend bool operator==(const Visible &, const Visible &) = default;
    friend void PrintTo(const Visible &v, std::ostream *out)
    {
        *out << v.labelRow << v.imageView << v.textField << v.progressIndicator;
    }
};

struct NotificationFixture {
    // The appearance is fixed to light so that colour checks can expect the light half of a
    // DynamicColor.
    NotificationFixture()
    {
        appearance.setOverride(Appearance::light);
        view.resize(220, 120);
        view.show();
        TestSupport::drainEvents();
    }

    template <typename T>
    T *part(const char *name) const
    {
        return view.findChild<T *>(QString::fromLatin1(name));
    }
    // isVisibleTo asks whether a part would show if the view did, so the answer doesn't depend on
    // the window itself being on screen.
    Visible visible() const
    {
        return {part<QWidget>("labelRow")->isVisibleTo(&view), part<QWidget>("imageView")->isVisibleTo(&view),
                part<QWidget>("textField")->isVisibleTo(&view),
                part<QProgressBar>("progressIndicator")->isVisibleTo(&view)};
    }
    QImage image() const { return part<QLabel>("imageView")->pixmap().toImage(); }
    // The colour of the image's most opaque pixel.
    QColor imageColour() const
    {
        // Edge pixels of a drawn icon can be partly transparent, so the most opaque one gives the
        // truest tint. On a tie the first in reading order wins, and alpha is then forced to 255
        // so that the RGB values can be compared. A fully transparent image comes out as opaque
        // black.
        const QImage img = image();
        QColor best(Qt::transparent);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y).alpha() > best.alpha())
                    best = img.pixelColor(x, y);
        best.setAlpha(255);
        return best;
    }

    // Declared before the view because the view is constructed with it, and members are built in
    // this order.
    PaletteAppearanceProvider appearance;
    SidebarNotificationView view{appearance};
};

const DynamicColor red{QColor(200, 0, 0), QColor(255, 80, 80)};

// The name becomes the end of the generated test's name, so it must be unique and hold just
// letters, digits or underscores.
struct ConfigureCase {
    const char *name;
    std::optional<State> state;
    Visible expected;
};

class ConfigureTest : public testing::TestWithParam<ConfigureCase> {};

TEST_P(ConfigureTest, ShowsOnlyThePartsTheStateHas)
{
    NotificationFixture f;
    f.view.configure(GetParam().state);
    EXPECT_EQ(f.visible(), GetParam().expected);
}

// labelRow shows when there is a text, with or without an icon. The loader alone leaves it hidden,
// which works because the progress indicator sits outside that row.
INSTANTIATE_TEST_SUITE_P(
    States, ConfigureTest,
    testing::Values(
        ConfigureCase{"nothing", std::nullopt, {false, false, false, false}},
        ConfigureCase{"loaderOnly", State(std::nullopt, std::nullopt, true, std::nullopt), {false, false, false, true}},
        ConfigureCase{"textWithoutIcon",
                      State(std::nullopt, State::NotificationText(QStringLiteral("Copied"), std::nullopt), false, 5),
                      {true, false, true, false}},
        ConfigureCase{"everything",
                      State(State::NotificationIcon(LumoraResources::alert(), std::nullopt),
                            State::NotificationText(QStringLiteral("Copying"), std::nullopt), true, std::nullopt),
                      {true, true, true, true}}),
    [](const testing::TestParamInfo<ConfigureCase> &param) { return std::string(param.param.name); });

TEST(SidebarNotificationViewTest, StartsHiddenAndMissingColoursAreTheTertiaryText)
{
    NotificationFixture f;
    EXPECT_EQ(f.visible(), (Visible{false, false, false, false}));
    f.view.configure(State(State::NotificationIcon(LumoraResources::alert(), std::nullopt),
                           State::NotificationText(QStringLiteral("Copied"), std::nullopt), false, std::nullopt));
    const QColor tertiary = asCGColor(ColorToken::textTertiary, f.appearance);
    EXPECT_EQ(f.part<QLabel>("textField")->palette().color(QPalette::WindowText), tertiary);
    // rgb() leaves alpha out, as imageColour() reports 255 whatever alpha the token has.
    EXPECT_EQ(f.imageColour().rgb(), tertiary.rgb());
    EXPECT_EQ(f.part<QLabel>("imageView")->size(), QSize(12, 12));
}

// A hidden image keeps what it showed; the next state with an icon draws its own.
TEST(SidebarNotificationViewTest, IconThenNoIconThenAnotherIcon)
{
    NotificationFixture f;
    const auto text = State::NotificationText(QStringLiteral("Link"), red);
    f.view.configure(State(State::NotificationIcon(LumoraResources::alert(), std::nullopt), text, false, std::nullopt));
    const QImage first = f.image();
    f.view.configure(State(std::nullopt, text, false, std::nullopt));
    EXPECT_FALSE(f.part<QWidget>("imageView")->isVisibleTo(&f.view));
    EXPECT_EQ(f.image(), first) << "hidden, not cleared";
    EXPECT_EQ(f.part<QLabel>("textField")->palette().color(QPalette::WindowText), red.light);

    // Same icon as at the start, now in red: an image left over from the first state would still
    // show the tertiary colour.
    f.view.configure(State(State::NotificationIcon(LumoraResources::alert(), red), text, false, std::nullopt));
    EXPECT_TRUE(f.part<QWidget>("imageView")->isVisibleTo(&f.view));
    EXPECT_EQ(f.imageColour().rgb(), red.light.rgb());
}

TEST(SidebarNotificationViewTest, ALongTextWrapsWithinTheWidth)
{
    NotificationFixture f;
    // Forty words of five characters make 200, far more than one line of 220 pixels holds. The
    // minimum width must not grow with them, and a height above two lines proves that the text
    // wrapped.
    f.view.configure(State(std::nullopt,
                           State::NotificationText(QString(QStringLiteral("word ")).repeated(40), std::nullopt), false,
                           std::nullopt));
    TestSupport::drainEvents();
    EXPECT_LE(f.view.minimumSizeHint().width(), 220);
    auto *text = f.part<QLabel>("textField");
    EXPECT_LE(text->mapTo(&f.view, QPoint(text->width(), 0)).x(), 220);
    EXPECT_GT(text->height(), 2 * text->fontMetrics().height());
}

// The name reaches the trailing edge; beside a narrow sidebar it ends with an ellipsis there rather
// than being cut, and it never asks the sidebar for more room.
TEST(SidebarHeaderViewTest, TheNameReachesTheTrailingEdgeAndIsElidedWhenNarrow)
{
    SidebarHeaderView header;
    auto *name = header.findChild<QLabel *>(QStringLiteral("appName"));
    ASSERT_NE(name, nullptr);
    header.resize(400, 32);
    header.show();
    TestSupport::drainEvents();
    EXPECT_EQ(name->x(), SidebarHeaderView::iconWidth + 8);
    EXPECT_EQ(name->geometry().right(), header.width() - 1);
    EXPECT_EQ(name->geometry().center().y(),
              header.findChild<QLabel *>(QStringLiteral("appIcon"))->geometry().center().y());

    EXPECT_EQ(name->text(), Lumora::Constants::appName());

    // Leaves the name about half of the width its full text needs. The advance is measured here
    // while the text is still whole; after the resize, text() is the elided form.
    header.resize(SidebarHeaderView::iconWidth + 8 + name->fontMetrics().horizontalAdvance(name->text()) / 2, 32);
    TestSupport::drainEvents();
    EXPECT_EQ(name->geometry().right(), header.width() - 1);
    EXPECT_TRUE(name->text().endsWith(QChar(0x2026))) << name->text().toStdString();
    EXPECT_LE(name->fontMetrics().horizontalAdvance(name->text()), name->width());
    // The accessible name stays whole even though the shown text is shortened.
    EXPECT_EQ(name->accessibleName(), Lumora::Constants::appName());
    EXPECT_LE(header.minimumSizeHint().width(), SidebarHeaderView::iconWidth);
}

} // namespace SidebarNotificationViewTests
