/*
 * Checks how an image view turns a picture into the bitmap it shows. The view takes its size in
 * points from a preset rectangle or else from its first picture, and renders at a screen scale
 * supplied by a function, which the tests fix so that results do not depend on the real screen.
 * Later pictures are rendered at that same size. Separate tests cover the aspect-fill crop, first
 * as a calculation and then in drawn pixels.
 */
#include "LumoraCoreUI/Widgets/Images/ResizableImageView.h"

#include <gtest/gtest.h>

using namespace Lumora;

namespace {

ResizableImageView::BackingScale fixedScale(qreal scale)
{
    return [scale](const QWidget &) { return scale; };
}

// A picture of `points` at `ratio` pixels per point, of one colour.
QImage picture(QSize points, qreal ratio, QColor color)
{
    // The pixel size is points times ratio, and the ratio set next brings the size in points back:
    // 40 points at 2 give 80 pixels.
    QImage image(points * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(color);
    return image;
}

struct GeometryCase {
    const char *name;
    QSize imagePoints;
    qreal imageRatio;
    // A null rectangle means no preset, so the size comes from the picture.
    QRectF presetRect;
    qreal screenScale;
    QRectF preferredRect;
    QSize bitmapPixels;
};

} // namespace

TEST(ResizableImageViewTest, TheBitmapIsThePreferredRectTimesTheScreenScale)
{
    const GeometryCase cases[] = {
        {"40 pt, 2x screen", QSize(40, 40), 1, QRectF(), 2, QRectF(0, 0, 40, 40), QSize(80, 80)},
        {"40 pt, 1x screen", QSize(40, 40), 1, QRectF(), 1, QRectF(0, 0, 40, 40), QSize(40, 40)},
        {"40 pt drawn at 2x", QSize(40, 40), 2, QRectF(), 2, QRectF(0, 0, 40, 40), QSize(80, 80)},
        {"512 pt into a preset 32", QSize(512, 512), 1, QRectF(0, 0, 32, 32), 2, QRectF(0, 0, 32, 32), QSize(64, 64)},
        {"wide picture, 1.5x", QSize(60, 30), 1, QRectF(), 1.5, QRectF(0, 0, 60, 30), QSize(90, 45)},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        ResizableImageView view(QImage(), fixedScale(testCase.screenScale), nullptr);
        if (!testCase.presetRect.isNull())
            view.setPreferredRect(testCase.presetRect);

        view.setImage(picture(testCase.imagePoints, testCase.imageRatio, Qt::green));

        EXPECT_EQ(view.preferredRect(), testCase.preferredRect);
        // For 60 x 30 points at 1.5 this is 90 x 45 pixels. The picture's own ratio plays no part,
        // as the two 40-point cases on a 2x screen show.
        EXPECT_EQ(view.contents().size(), testCase.bitmapPixels);
        EXPECT_EQ(view.contents().devicePixelRatio(), testCase.screenScale);
        EXPECT_EQ(view.contentsScale(), testCase.screenScale);
    }
}

TEST(ResizableImageViewTest, APictureGivenAtCreationIsRenderedAtOnce)
{
    ResizableImageView view(picture(QSize(40, 40), 1, Qt::green), fixedScale(2), nullptr);

    EXPECT_EQ(view.preferredRect(), QRectF(0, 0, 40, 40));
    EXPECT_EQ(view.contents().size(), QSize(80, 80));
}

TEST(ResizableImageViewTest, TheFirstPictureFixesTheSizeOfLaterOnes)
{
    ResizableImageView view(picture(QSize(40, 40), 1, Qt::green), fixedScale(2), nullptr);

    view.setImage(picture(QSize(300, 100), 1, Qt::blue));

    EXPECT_EQ(view.preferredRect(), QRectF(0, 0, 40, 40));
    EXPECT_EQ(view.contents().size(), QSize(80, 80));
    EXPECT_EQ(view.contents().pixelColor(40, 40), QColor(Qt::blue));
}

TEST(ResizableImageViewTest, NoPictureKeepsTheOneShown)
{
    ResizableImageView empty(QImage(), fixedScale(2), nullptr);
    EXPECT_TRUE(empty.contents().isNull());
    EXPECT_TRUE(empty.preferredRect().isNull());

    ResizableImageView view(picture(QSize(40, 40), 1, Qt::green), fixedScale(2), nullptr);
    // image() becomes null while the rendered bitmap stays, so the two can differ after this call.
    view.setImage(QImage());

    EXPECT_TRUE(view.image().isNull());
    EXPECT_EQ(view.contents().pixelColor(10, 10), QColor(Qt::green));
}

TEST(ResizableImageViewTest, TheGravityIsTakenOnceAtCreation)
{
    ResizableImageView view(QImage(), fixedScale(1), nullptr);

    // Changes the stored property but not contentsGravity(), which keeps the resizeAspectFill
    // taken at creation.
    view.setImageGravity(ImageGravity::resizeAspect);

    EXPECT_EQ(view.imageGravity(), ImageGravity::resizeAspect);
    EXPECT_EQ(view.contentsGravity(), ImageGravity::resizeAspectFill);
}

TEST(ResizableImageViewTest, AspectFillShowsTheCentreOfTheBoundsShape)
{
    struct Case {
        QSizeF contents;
        QSizeF bounds;
        QRectF source;
    };
    // The source is the largest centred part of the contents with the shape of the bounds. For 64
    // x 64 into 96 x 48 the scale is max(1.5, 0.75) = 1.5, so 64 x 32 is kept, starting at y = (64
    // - 32) / 2 = 16. Bounds with no width give a null rectangle.
    const Case cases[] = {
        {QSizeF(64, 64), QSizeF(64, 64), QRectF(0, 0, 64, 64)},
        {QSizeF(64, 64), QSizeF(128, 128), QRectF(0, 0, 64, 64)},
        {QSizeF(64, 64), QSizeF(96, 48), QRectF(0, 16, 64, 32)},
        {QSizeF(64, 64), QSizeF(32, 64), QRectF(16, 0, 32, 64)},
        {QSizeF(100, 50), QSizeF(50, 50), QRectF(25, 0, 50, 50)},
        {QSizeF(64, 64), QSizeF(0, 10), QRectF()},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testing::Message() << testCase.bounds.width() << "x" << testCase.bounds.height());
        EXPECT_EQ(aspectFillSourceRect(testCase.contents, testCase.bounds), testCase.source);
    }
}

TEST(ResizableImageViewTest, ThePictureCoversTheWholeViewCroppedToItsShape)
{
    // Left half red, right half blue: a wide view crops the top and bottom, never the sides.
    QImage halves(64, 64, QImage::Format_ARGB32_Premultiplied);
    halves.fill(Qt::red);
    for (int y = 0; y < 64; ++y)
        for (int x = 32; x < 64; ++x)
            halves.setPixelColor(x, y, Qt::blue);
    ResizableImageView view(halves, fixedScale(1), nullptr);
    // Twice as wide as high, so rows 16 to 47 are kept and enlarged 1.5 times; red and blue then
    // meet at x = 48.
    view.resize(96, 48);

    const QImage drawn = view.grab().toImage();

    // The four samples lie one pixel in from the corners, where a margin left uncovered would
    // show.
    EXPECT_EQ(drawn.pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(drawn.pixelColor(1, 46), QColor(Qt::red));
    EXPECT_EQ(drawn.pixelColor(94, 1), QColor(Qt::blue));
    EXPECT_EQ(drawn.pixelColor(94, 46), QColor(Qt::blue));
}
