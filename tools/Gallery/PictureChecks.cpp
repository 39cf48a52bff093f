#include "tools/Gallery/PictureChecks.h"

#include "support/AppearancePalette.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>

namespace Gallery {

namespace {

const QString kIconsKey = QStringLiteral("LumoraIcons");
const QString kSizeKey = QStringLiteral("LumoraSize");

// Channel differences up to this are rasterisation noise, not a drawn thing.
constexpr int kSameColourTolerance = 8;
// A picture with fewer pixels than this off its first colour shows nothing.
constexpr int kBlankInkPixels = 16;
// A symbol's ink is its n-th strongest pixel, so that one stray pixel does not make it legible.
constexpr int kInkPixels = 4;
// References are kept at a quarter of the picture's side: small files, and a glyph's edges
// rasterised a little differently blur into their block. A pixel of one differs when a channel
// moves by more than this, and a picture differs when more than this share of pixels does. With
// the gallery's fonts pinned the same build draws the same pixels; the tolerance is there for
// another FreeType's anti-aliasing. For scale, a toolbar symbol swapped (pause for start) moves
// 1.1-1.5 % of a main-window picture, a badge dot and a new status animation 3.6-5 %.
constexpr int kReferenceScale = 4;
constexpr int kReferencePixelTolerance = 32;
constexpr double kReferenceAreaTolerance = 0.002;

int channelDifference(QRgb first, QRgb second)
{
    return std::max({std::abs(qRed(first) - qRed(second)), std::abs(qGreen(first) - qGreen(second)),
                     std::abs(qBlue(first) - qBlue(second))});
}

QImage opaque(const QImage &picture)
{
    return picture.convertToFormat(QImage::Format_RGB32);
}

// The commonest colour among the pixels just around the rectangle (inside its own edge where
// the picture ends).
QRgb surroundingColour(const QImage &picture, const QRect &rect)
{
    const QRect bounds = picture.rect();
    QRect ring = rect.adjusted(-1, -1, 1, 1);
    if (!bounds.contains(ring))
        ring = rect.intersected(bounds);
    QHash<QRgb, int> counts;
    const auto count = [&](int x, int y) {
        if (bounds.contains(x, y))
            ++counts[picture.pixel(x, y)];
    };
    for (int x = ring.left(); x <= ring.right(); ++x) {
        count(x, ring.top());
        count(x, ring.bottom());
    }
    for (int y = ring.top() + 1; y < ring.bottom(); ++y) {
        count(ring.left(), y);
        count(ring.right(), y);
    }
    QRgb commonest = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            commonest = it.key();
        }
    }
    return commonest;
}

} // namespace

double contrastRatio(QRgb first, QRgb second)
{
    return ::contrastRatio(QColor(first), QColor(second));
}

bool isBlank(const QImage &picture)
{
    const QImage pixels = opaque(picture);
    if (pixels.isNull())
        return true;
    const QRgb first = pixels.pixel(0, 0);
    int ink = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            if (channelDifference(line[x], first) > kSameColourTolerance && ++ink >= kBlankInkPixels)
                return false;
        }
    }
    return true;
}

bool looksTheSame(const QImage &first, const QImage &second)
{
    const QImage a = opaque(first);
    const QImage b = opaque(second);
    if (a.size() != b.size())
        return false;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *lineA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *lineB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (channelDifference(lineA[x], lineB[x]) > kSameColourTolerance && ++differing >= kBlankInkPixels)
                return false;
        }
    }
    return true;
}

void setIconRects(QImage &picture, const QList<QRect> &rects)
{
    QStringList written;
    for (const QRect &rect : rects)
        written << QStringLiteral("%1,%2,%3,%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
    picture.setText(kIconsKey, written.join(QLatin1Char(' ')));
}

QList<QRect> iconRects(const QImage &picture)
{
    QList<QRect> rects;
    const QStringList written = picture.text(kIconsKey).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &entry : written) {
        const QStringList parts = entry.split(QLatin1Char(','));
        if (parts.size() == 4)
            rects << QRect(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt());
    }
    return rects;
}

double iconContrast(const QImage &picture, const QRect &rect)
{
    const QImage pixels = opaque(picture);
    const QRect inside = rect.intersected(pixels.rect());
    if (inside.isEmpty())
        return 1.0;
    const QRgb background = surroundingColour(pixels, rect);
    QList<double> contrasts;
    contrasts.reserve(inside.width() * inside.height());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            contrasts << contrastRatio(pixels.pixel(x, y), background);
    }
    const auto ink = std::min<qsizetype>(kInkPixels, contrasts.size()) - 1;
    std::nth_element(contrasts.begin(), contrasts.begin() + ink, contrasts.end(), std::greater<>());
    return contrasts.at(ink);
}

QImage referenceOf(const QImage &picture)
{
    QImage reference =
        opaque(picture).scaled(picture.size() / kReferenceScale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    reference.setText(kSizeKey, QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height()));
    return reference;
}

std::optional<QString> differenceFromReference(const QImage &reference, const QImage &picture)
{
    const QString size = QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height());
    if (reference.text(kSizeKey) != size)
        return QStringLiteral("the picture is %1, its reference %2").arg(size, reference.text(kSizeKey));
    const QImage expected = opaque(reference);
    const QImage actual = opaque(referenceOf(picture));
    if (expected.size() != actual.size())
        return QStringLiteral("the reference is not a quarter of its picture");
    int differing = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (channelDifference(expected.pixel(x, y), actual.pixel(x, y)) > kReferencePixelTolerance)
                ++differing;
        }
    }
    const double share = double(differing) / (expected.width() * expected.height());
    if (share <= kReferenceAreaTolerance)
        return std::nullopt;
    return QStringLiteral("%1% of it differs from its reference (at most %2%)")
        .arg(share * 100, 0, 'f', 2)
        .arg(kReferenceAreaTolerance * 100, 0, 'f', 2);
}

} // namespace Gallery
