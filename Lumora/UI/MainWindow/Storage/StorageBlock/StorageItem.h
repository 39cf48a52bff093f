#pragma once

#include "LumoraCoreUI/Tokens/StandardColor.h"

#include <QList>
#include <QString>

#include <optional>

namespace Lumora {

class LumoraLocalizable;

// Every byte size of the storage page, in the platform's file style.
QString formattedStorageSize(qint64 bytes);

// One part of the volume: a segment of the bar and a row of the legend.
struct StorageItem {
    QString title;
    StandardColor color = StandardColor::gray;
    // None while the size is not known yet.
    std::optional<qint64> usedBytes;
    // The part that takes the bar's remaining width while its size is not known.
    bool isDefault = false;

    // The title, an underscore and the colour's name.
    QString id() const;
    // The segment's help and accessible text: the loading hint, or the title and the size.
    QString helpfulExplanation(const LumoraLocalizable &texts) const;
    // The legend's size, or its placeholder text while not known.
    QString sizeText() const;

    friend bool operator==(const StorageItem &, const StorageItem &) = default;
};

} // namespace Lumora
