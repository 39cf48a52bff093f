#pragma once

#include "Lumora/UI/MainWindow/Storage/StorageBlock/StorageItem.h"

#include <QList>
#include <QRectF>

#include <optional>

namespace Lumora {

// Where the storage bar puts its segments: one rule for the widths, one for laying them out.
class StorageBarGeometry {
public:
    StorageBarGeometry() = delete;

    static constexpr qreal kHeight = 16;
    static constexpr qreal kSpacing = 1;
    static constexpr qreal kCornerRadius = 4;
    // The narrowest a segment with a width of its own is, as a share of the bar.
    static constexpr qreal kMinimumShare = 0.01;

    // The sum of the sizes that are known.
    static qint64 totalUsedBytes(const QList<StorageItem> &items);
    // A segment's width in a bar of barWidth; none for the default part while its size is unknown,
    // which fills what the others leave. Every other segment is at least 1 % of the bar wide.
    static std::optional<qreal> blockWidth(const StorageItem &item, qint64 totalUsedBytes, qreal barWidth);
    // The segments from the left, 1 point apart, in item order. Those without a width share what
    // the others leave (never less than nothing); what passes the right end is the painter's to clip.
    static QList<QRectF> blockFrames(const QList<StorageItem> &items, qreal barWidth);
};

} // namespace Lumora
