#pragma once

#include "LumoraCoreUI/Painting/DrawnPictureCache.h"

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>

#include <cstdint>
#include <functional>

namespace Lumora {

// Tinted pictures already drawn, keyed by the icon they come from (its cache key: the same
// shared icon, as the resource accessors hand out, keeps one), the size, the colour and the pixel
// ratio. Painters ask it on every paint; a picture is rasterised once for its key until it is
// evicted, the least recently used first, past the cache's budget of bytes. Kept on the GUI
// thread, like the painters that use it.
class TintedPictureCache {
public:
    using Rasterise = std::function<QPixmap()>;

    explicit TintedPictureCache(qsizetype budgetBytes = kDefaultBudgetBytes);

    // The picture of the key, rasterised by `rasterise` when the cache does not hold it.
    QPixmap picture(const QIcon &icon, QSize size, const QColor &color, qreal devicePixelRatio,
                    const Rasterise &rasterise);

    // How many pictures were rasterised since the cache was made.
    std::uint64_t rasterisations() const { return m_pictures.drawings(); }
    qsizetype size() const { return m_pictures.size(); }
    void clear() { m_pictures.clear(); }

    // The one cache the painting helpers use; emptied when the application ends, before the
    // pictures' display goes.
    static TintedPictureCache &shared();

    // Enough for every icon of the windows at two pixel ratios; evicted pictures are simply drawn
    // again.
    static constexpr qsizetype kDefaultBudgetBytes = 4 * 1024 * 1024;

private:
    struct Key {
        qint64 icon;
        QSize size;
        QRgb color;
        qint64 ratioMilli;
        friend bool operator==(const Key &, const Key &) = default;
        friend size_t qHash(const Key &key, size_t seed = 0) noexcept
        {
            return qHashMulti(seed, key.icon, key.size.width(), key.size.height(), key.color, key.ratioMilli);
        }
    };

    DrawnPictureCache<Key, QPixmap> m_pictures;
};

} // namespace Lumora
