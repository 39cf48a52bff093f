/*
 * Turns the storage parts into rectangles along a bar without keeping any state. blockFrames adds
 * up the known sizes, asks blockWidth for each part's width, then places the parts from left to
 * right in a second pass.
 */
#include "Lumora/UI/MainWindow/Storage/StorageBlock/StorageBarGeometry.h"

#include <algorithm>

namespace Lumora {

qint64 StorageBarGeometry::totalUsedBytes(const QList<StorageItem> &items)
{
    qint64 total = 0;
    for (const StorageItem &item : items)
        total += item.usedBytes.value_or(0);
    return total;
}

std::optional<qreal> StorageBarGeometry::blockWidth(const StorageItem &item, qint64 totalUsedBytes, qreal barWidth)
{
    if (!item.usedBytes)
        return item.isDefault ? std::nullopt : std::optional(kMinimumShare * barWidth);
    // A total below 1 cannot serve as the divisor, so the known size gets the minimum share.
    if (totalUsedBytes < 1)
        return kMinimumShare * barWidth;
    return barWidth * std::max(kMinimumShare, qreal(*item.usedBytes) / qreal(totalUsedBytes));
}

QList<QRectF> StorageBarGeometry::blockFrames(const QList<StorageItem> &items, qreal barWidth)
{
    const qint64 total = totalUsedBytes(items);
    QList<std::optional<qreal>> widths;
    qreal fixed = 0;
    int stretching = 0;
    for (const StorageItem &item : items) {
        widths << blockWidth(item, total, barWidth);
        if (widths.constLast())
            fixed += *widths.constLast();
        else
            ++stretching;
    }
    const qreal gaps = kSpacing * qreal(std::max<qsizetype>(0, items.size() - 1));
    // In a bar of 300 with two loading parts of 3 each and the default part, the gaps take 2 and
    // the default part gets 292.
    const qreal stretched = stretching ? std::max<qreal>(0, barWidth - fixed - gaps) / stretching : 0;

    QList<QRectF> frames;
    qreal left = 0;
    for (const std::optional<qreal> &width : widths) {
        const qreal w = width.value_or(stretched);
        frames << QRectF(left, 0, w, kHeight);
        left += w + kSpacing;
    }
    return frames;
}

} // namespace Lumora
