#include "tools/Gallery/PictureChecks.h"

#include "support/AppearancePalette.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace Gallery {

namespace {

const QString kSizeKey = QStringLiteral("LumoraSize");

// Channel differences up to this are rasterisation noise, not a drawn thing.
constexpr int kSameColourTolerance = 8;
// A picture with fewer pixels than this off its first colour shows nothing.
constexpr int kBlankInkPixels = 16;
// A symbol's ink is its n-th strongest pixel, so that one stray pixel does not make it legible.
constexpr int kInkPixels = 4;
// How far into a control its boundary is looked for (a field's frame and the fill inside it), and
// into a card its edge.
constexpr int kBoundaryDepth = 3;
constexpr int kCardEdgeDepth = 2;
constexpr int kLargestIndicator = 20;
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

// The colour counted most often.
QRgb mostCounted(const QHash<QRgb, int> &counts)
{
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

// The commonest colour among the pixels just around the rectangle, those of them inside the
// picture (its own edge where nothing of the ring is).
QRgb surroundingColour(const QImage &picture, const QRect &rect)
{
    const QRect bounds = picture.rect();
    QHash<QRgb, int> counts;
    const auto countRing = [&](const QRect &ring) {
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
    };
    countRing(rect.adjusted(-1, -1, 1, 1));
    if (counts.isEmpty())
        countRing(rect.intersected(bounds));
    return mostCounted(counts);
}

// Relative luminance from 8-bit sRGB, read off a table: the check measures millions of pixels.
double luminance(QRgb colour)
{
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> table{};
        for (std::size_t level = 0; level < table.size(); ++level) {
            const double channel = double(level) / 255.0;
            table[level] = channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        }
        return table;
    }();
    return 0.2126 * linear[qRed(colour)] + 0.7152 * linear[qGreen(colour)] + 0.0722 * linear[qBlue(colour)];
}

double ratio(double first, double second)
{
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The commonest colour inside a rectangle: what text is drawn on, text taking the lesser part.
QRgb commonestColour(const QImage &picture, const QRect &rect)
{
    QHash<QRgb, int> counts;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = rect.left(); x <= rect.right(); ++x)
            ++counts[line[x]];
    }
    return mostCounted(counts);
}

// The n-th strongest of some contrasts.
double strongest(QList<double> &contrasts, qsizetype n)
{
    if (contrasts.isEmpty())
        return 1.0;
    const auto at = std::min<qsizetype>(n, contrasts.size()) - 1;
    std::nth_element(contrasts.begin(), contrasts.begin() + at, contrasts.end(), std::greater<>());
    return contrasts.at(at);
}

// The n-th strongest contrast of a rectangle's pixels against a background, kept as it goes: the
// few strongest only, no list of every pixel.
double nthStrongestInk(const QImage &pixels, const QRect &inside, double background)
{
    std::array<double, kInkPixels> strongestSoFar{};
    strongestSoFar.fill(1.0);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const double contrast = ratio(luminance(line[x]), background);
            if (contrast <= strongestSoFar.back())
                continue;
            // Insert in descending order, dropping the weakest.
            auto at = std::upper_bound(strongestSoFar.begin(), strongestSoFar.end(), contrast, std::greater<>());
            std::move_backward(at, strongestSoFar.end() - 1, strongestSoFar.end());
            *at = contrast;
        }
    }
    const auto count = std::min<qsizetype>(kInkPixels, qsizetype(inside.width()) * inside.height());
    return strongestSoFar[std::size_t(count - 1)];
}

// How an edge stands out from what is around its rectangle: for each pixel of the rectangle's
// border, the strongest contrast on the way inwards to the given depth, against the commonest
// colour just outside. The edge counts as drawn where most of its border finds it (rounded
// corners and circles leave the rest).
double edgeContrast(const QImage &pixels, const QRect &rect, int depth)
{
    const QRect inside = rect.intersected(pixels.rect());
    if (inside.width() < 3 || inside.height() < 3)
        return 1.0;
    const double outside = luminance(surroundingColour(pixels, inside));
    QList<double> alongEdge;
    alongEdge.reserve(2 * (inside.width() + inside.height()));
    const auto walk = [&](QPoint from, QPoint step) {
        double best = 1.0;
        QPoint at = from;
        for (int taken = 0; taken < depth && inside.contains(at); ++taken, at += step)
            best = std::max(best, ratio(luminance(pixels.pixel(at)), outside));
        alongEdge << best;
    };
    for (int x = inside.left(); x <= inside.right(); ++x) {
        walk({x, inside.top()}, {0, 1});
        walk({x, inside.bottom()}, {0, -1});
    }
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        walk({inside.left(), y}, {1, 0});
        walk({inside.right(), y}, {-1, 0});
    }
    // The contrast that three quarters of the border reach.
    return strongest(alongEdge, alongEdge.size() * 3 / 4);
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

double iconContrast(const QImage &picture, const QRect &rect)
{
    const QImage pixels = opaque(picture);
    const QRect inside = rect.intersected(pixels.rect());
    if (inside.isEmpty())
        return 1.0;
    return nthStrongestInk(pixels, inside, luminance(surroundingColour(pixels, rect)));
}

double textContrast(const QImage &picture, const QRect &rect, std::optional<QRgb> color)
{
    const QImage pixels = opaque(picture);
    const QRect inside = rect.intersected(pixels.rect());
    if (inside.isEmpty())
        return 1.0;
    const double background = luminance(commonestColour(pixels, inside));
    const double ink = nthStrongestInk(pixels, inside, background);
    return color ? std::max(ink, ratio(luminance(*color), background)) : ink;
}

double boundaryContrast(const QImage &picture, const QRect &rect)
{
    // A radio button's circle is far from the corners of its square: a small indicator is looked
    // into as far as its centre. A field is looked into only a little, short of its text.
    const int side = std::min(rect.width(), rect.height());
    return edgeContrast(opaque(picture), rect, side <= kLargestIndicator ? side / 2 : kBoundaryDepth);
}

double cardContrast(const QImage &picture, const QRect &rect)
{
    return edgeContrast(opaque(picture), rect, kCardEdgeDepth);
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
