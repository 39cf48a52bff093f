/*
 * Turns a request for a tinted icon into a key and leaves the lookup, and the drawing on a miss,
 * to DrawnPictureCache.
 */
#include "LumoraCoreUI/Painting/TintedPictureCache.h"

#include <cmath>

namespace Lumora {

TintedPictureCache::TintedPictureCache(qsizetype budgetBytes) : m_pictures(budgetBytes)
{
}

QPixmap TintedPictureCache::picture(const QIcon &icon, QSize size, const QColor &color, qreal devicePixelRatio,
                                    const Rasterise &rasterise)
{
    // Whole thousandths compare exactly, where floating-point ratios might not: 1.25 becomes 1250.
    return m_pictures.picture({icon.cacheKey(), size, color.rgba(), qint64(std::llround(devicePixelRatio * 1000))},
                              rasterise);
}

TintedPictureCache &TintedPictureCache::shared()
{
    return sharedUntilApplicationEnds<TintedPictureCache>();
}

} // namespace Lumora
