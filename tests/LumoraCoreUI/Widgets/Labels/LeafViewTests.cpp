/*
 * Builds small leaf widgets directly and reads back their geometry, their child widgets and their
 * painted pixels. Children are found by object name, so those names are part of what the tests
 * hold fixed. The painting tests first give the widget a size and then grab it, since a grab
 * paints the widget at its current size. The copying tests put other content on the application's
 * clipboard beforehand, so that a copy which did nothing would show.
 */
#include "LumoraCoreUI/Painting/PlatformFeatures.h"
#include "LumoraCoreUI/Widgets/Images/AvatarView.h"
#include "LumoraCoreUI/Widgets/Images/StepCircleView.h"
#include "LumoraCoreUI/Widgets/Labels/BadgeView.h"
#include "LumoraCoreUI/Widgets/Labels/CopyablePathView.h"
#include "LumoraResources/Assets/SystemSymbols.h"
#include "Platform/Clipboard/SystemClipboard.h"
#include "support/EnglishTexts.h"
#include "support/WideSvgIcon.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Lumora;

// The dot is laid over the badge instead of beside it, so the size hint has to be the same with
// and without it.
TEST(BadgeViewTest, TheErrorDotNeverChangesTheBadgeSizeOnEitherSystem)
{
    const auto features = std::make_shared<SystemPlatformFeatures>();
    {
        // Both values go through the same checks, including the dot's rectangle, which is reported
        // even when the dot is not shown.
        for (const bool dot : {false, true}) {
            SCOPED_TRACE(testing::Message() << "dot " << dot);
            BadgeView badge(SystemSymbols::image(SystemSymbols::xmark), Qt::blue, BadgeView::Style{12, 24, 6}, dot,
                            features, nullptr);
            EXPECT_EQ(badge.sizeHint(), QSize(24, 24));
            EXPECT_EQ(badge.showsErrorDot(), dot);
            // The icon is centred: (24 − 12) / 2 leaves 6 on each side.
            EXPECT_EQ(badge.iconRect(), QRectF(6, 6, 12, 12));
            // Top-trailing: 1 in from the trailing edge, 2 down, 8 × 8, inside the badge.
            EXPECT_EQ(badge.errorDotRect(), QRectF(15, 2, 8, 8));
            badge.resize(badge.sizeHint());
            EXPECT_FALSE(badge.grab().isNull());
        }
    }
}

// The middle column is sampled because a symbol squeezed or stretched into its 20 × 20 box would
// give a white run of the wrong length there.
TEST(BadgeViewTest, AWideSymbolIsDrawnWhiteAtItsOwnProportions)
{
    const LumoraTest::WideSvgIcon wide;
    BadgeView badge(wide.icon, Qt::blue, BadgeView::Style{20, 28, 4}, false, std::make_shared<SystemPlatformFeatures>(),
                    nullptr);
    badge.resize(badge.sizeHint());
    // The grabbed image is measured in device pixels, so the row numbers below match the 28-point
    // badge at a device pixel ratio of 1.
    const QImage drawn = badge.grab().toImage();
    int whiteRows = 0;
    for (int y = 0; y < drawn.height(); ++y)
        whiteRows += drawn.pixelColor(drawn.width() / 2, y) == QColor(Qt::white) ? 1 : 0;
    // Rows count when they are exactly white, so a half-covered edge row is left out. Five rows
    // centred in 28 run from 11.5 to 16.5, which leaves 4 full ones; hence the tolerance of 1.
    EXPECT_NEAR(whiteRows, 20 / 4, 1) << "20 wide, so 5 high";
    // Row 6 lies inside the 20 × 20 icon box, which starts at row 4, but above the symbol, so the
    // background must show through.
    EXPECT_EQ(drawn.pixelColor(drawn.width() / 2, 6), QColor(Qt::blue)) << "above the symbol: the square";
}

TEST(StepCircleViewTest, TheStepIsShownAsItsDecimalTextOnA20PointCircleAtTheOrigin)
{
    struct StepCase {
        int step;
        const char *text;
    };
    // One case has a single digit and one has two; the circle must stay 20 × 20 for both.
    for (const StepCase &stepCase : {StepCase{3, "3"}, StepCase{12, "12"}}) {
        StepCircleView view(stepCase.step, std::make_shared<SystemPlatformFeatures>(), nullptr);
        auto *label = view.findChild<QLabel *>(QStringLiteral("stepLabel"));
        // A fatal check, because the lines below dereference the label.
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromLatin1(stepCase.text));
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_EQ(view.sizeHint(), QSize(20, 20));
        EXPECT_EQ(view.circleRect(), QRectF(0, 0, 20, 20));
    }
    StepCircleView view(1, std::make_shared<SystemPlatformFeatures>(), nullptr);
    // Changing the step of a living view must replace the text it was built with, here "1".
    view.setStep(7);
    EXPECT_EQ(view.stepLabel()->text(), QStringLiteral("7"));
}

TEST(CopyablePathViewTest, TwoCopiesLeaveExactlyThePathAsTheOnlyItem)
{
    LumoraTest::EnglishTexts texts;
    // The tags and the ampersand would be changed or lost if the path were treated as rich text on
    // its way to the field or the clipboard.
    const QString path = QStringLiteral("/home/ada/Lumora Drive/<b>Projects</b> & more/a very long folder name");
    // Holds two formats that a path copy does not write, so leftovers can be detected. The
    // clipboard takes ownership in setMimeData, so it is not deleted here.
    auto *earlier = new QMimeData;
    earlier->setHtml(QStringLiteral("<p>earlier</p>"));
    earlier->setData(QStringLiteral("application/x-lumora-test"), "x");
    QGuiApplication::clipboard()->setMimeData(earlier);

    CopyablePathView view(path, texts.texts, std::make_shared<Platform::SystemClipboard>(), nullptr);
    auto *button = view.findChild<QToolButton *>(QStringLiteral("copyButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_EQ(button->accessibleName(), QStringLiteral("Path copied to clipboard"));
    auto *field = view.findChild<QLineEdit *>(QStringLiteral("path"));
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->isReadOnly());
    EXPECT_EQ(field->text(), path);

    // The second click has to replace the first copy, not add to it.
    button->click();
    button->click();

    // Fetched after the clicks, since a pointer to the clipboard's data may become invalid when
    // the contents change.
    const QMimeData *now = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(now, nullptr);
    // The whole list is compared, so a remaining HTML or custom format from the earlier content
    // fails the test.
    EXPECT_EQ(now->formats(), QStringList{QStringLiteral("text/plain")});
    EXPECT_EQ(now->text(), path);
}

TEST(CopyablePathViewTest, AnEmptyPathCopiesAnEmptyString)
{
    LumoraTest::EnglishTexts texts;
    // With "before" on the clipboard, skipping the copy for an empty path would leave that text
    // behind and fail.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    CopyablePathView view(QString(), texts.texts, std::make_shared<Platform::SystemClipboard>(), nullptr);
    view.copyPathToClipboard();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString());
}

TEST(AvatarViewTest, ANonSquarePictureIsCroppedToItsCentredSquareNotStretched)
{
    struct CropCase {
        QSize image;
        QRect source;
    };
    // The side is the shorter edge and the surplus is split evenly: 60 × 40 starts at x = (60 −
    // 40) / 2 = 10, and 30 × 50 starts at y = (50 − 30) / 2 = 10.
    for (const CropCase &crop :
         {CropCase{QSize(40, 40), QRect(0, 0, 40, 40)}, CropCase{QSize(60, 40), QRect(10, 0, 40, 40)},
          CropCase{QSize(30, 50), QRect(0, 10, 30, 30)}}) {
        EXPECT_EQ(AvatarView::croppedSource(crop.image), crop.source);
    }
    // A single colour is enough here: the crop is computed above, and this part shows that the
    // picture reaches the middle of the view.
    QImage picture(60, 40, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    AvatarView view(picture, nullptr);
    view.resize(24, 24);
    const QImage drawn = view.grab().toImage();
    EXPECT_EQ(drawn.pixelColor(12, 12), QColor(Qt::red));
}

// A path longer than its row is cut in the middle with an ellipsis, in the regular weight, so its
// start and its last folder stay readable, focused or not; the field still holds, and the button still copies, the
// whole path.
TEST(CopyablePathViewTest, ALongPathIsCutInTheMiddle)
{
    LumoraTest::EnglishTexts texts;
    const QString path = QStringLiteral("/home/ada/Lumora Drive/Projects/2024/Clients/Quarterly reports/Final");
    CopyablePathView view(path, texts.texts, std::make_shared<Platform::SystemClipboard>(), nullptr);
    // Too narrow for the whole path, while the height stays at what the view asks for.
    view.resize(240, view.sizeHint().height());
    // Showing the view activates its layout, so the field has its real width before the shown text
    // is measured.
    view.show();
    const QString shown = view.shownPath();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("/home"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("Final"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    // Measured with the field's own font, because a cut made for another font could still
    // overflow.
    EXPECT_LE(view.pathField()->fontMetrics().horizontalAdvance(shown), view.pathField()->width());
    EXPECT_EQ(view.pathField()->text(), path);
    // QFontInfo reports the font really in use, not the one requested, so both sides are compared
    // after font matching.
    EXPECT_EQ(QFontInfo(view.pathField()->font()).weight(), QFontInfo(QApplication::font()).weight()) << "not bold";
    view.pathField()->setFocus();
    EXPECT_EQ(view.shownPath(), shown) << "a focused field still cuts in the middle";
    // The shown text follows the current width: once there is room, the cut from the narrow size
    // must be gone.
    view.resize(900, view.height());
    EXPECT_EQ(view.shownPath(), path) << "a path that fits is shown whole";
}
