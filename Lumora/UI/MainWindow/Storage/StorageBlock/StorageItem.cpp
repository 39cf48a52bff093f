/*
 * Supplies the texts for one storage part: its id, its explanation and its legend size, with known
 * sizes going through one formatter.
 */
#include "Lumora/UI/MainWindow/Storage/StorageBlock/StorageItem.h"

#include "LumoraCoreUI/Utils/Formatter/FormatStyle.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

namespace Lumora {

namespace {
// Only ever drawn redacted: its bars give the placeholder a size's length.
const QString kSizePlaceholder = QStringLiteral("-0 GB-");
} // namespace

QString formattedStorageSize(qint64 bytes)
{
    return FormatStyle::byteCount().format(bytes);
}

QString StorageItem::id() const
{
    // The size is left out, so a part keeps its id while its figure changes.
    return title + u'_' + description(color);
}

QString StorageItem::helpfulExplanation(const LumoraLocalizable &texts) const
{
    // Only an absent size counts as loading; a known size of 0 is formatted like the rest.
    if (!usedBytes)
        return texts.storageLoadingHint();
    return title + QStringLiteral(": ") + formattedStorageSize(*usedBytes);
}

QString StorageItem::sizeText() const
{
    return usedBytes ? formattedStorageSize(*usedBytes) : kSizePlaceholder;
}

} // namespace Lumora
