#include "LumoraCoreUI/Painting/TintedPictureCache.h"

#include <QCoreApplication>

#include <cmath>

namespace Lumora {

namespace {
// Costs count kibibytes, so that QCache's int costs hold any budget.
qsizetype costOf(const QPixmap &pixmap)
{
    const qint64 bytes = qint64(pixmap.width()) * pixmap.height() * std::max(1, pixmap.depth() / 8);
    return std::max<qsizetype>(1, qsizetype((bytes + 1023) / 1024));
}
} // namespace

TintedPictureCache::TintedPictureCache(qsizetype budgetBytes) : m_pictures(std::max<qsizetype>(1, budgetBytes / 1024))
{
}

QPixmap TintedPictureCache::picture(const QIcon &icon, QSize size, const QColor &color, qreal devicePixelRatio,
                                    const Rasterise &rasterise)
{
    const Key key{icon.cacheKey(), size, color.rgba(), qint64(std::llround(devicePixelRatio * 1000))};
    if (const QPixmap *held = m_pictures.object(key))
        return *held;
    ++m_rasterisations;
    QPixmap pixmap = rasterise();
    // A null picture is not kept: a missing icon is cheap to ask again and may come later.
    if (!pixmap.isNull())
        m_pictures.insert(key, new QPixmap(pixmap), costOf(pixmap));
    return pixmap;
}

TintedPictureCache &TintedPictureCache::shared()
{
    static TintedPictureCache cache;
    static const bool clearedAtExit = [] {
        qAddPostRoutine([] { cache.clear(); });
        return true;
    }();
    Q_UNUSED(clearedAtExit);
    return cache;
}

} // namespace Lumora
