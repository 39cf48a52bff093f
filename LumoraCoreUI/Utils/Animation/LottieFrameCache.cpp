#include "LumoraCoreUI/Utils/Animation/LottieFrameCache.h"

#include <QCoreApplication>

#include <cmath>

namespace Lumora {

namespace {
// Costs count kibibytes, so that QCache's int costs hold any budget.
qsizetype costOf(const QImage &image)
{
    return std::max<qsizetype>(1, (image.sizeInBytes() + 1023) / 1024);
}
} // namespace

LottieFrameCache::LottieFrameCache(qsizetype budgetBytes) : m_frames(std::max<qsizetype>(1, budgetBytes / 1024))
{
}

QImage LottieFrameCache::frame(quint64 animation, std::size_t frame, QSize pixelSize, qreal devicePixelRatio,
                               const Draw &draw)
{
    const Key key{animation, frame, pixelSize, qint64(std::llround(devicePixelRatio * 1000))};
    if (const QImage *held = m_frames.object(key))
        return *held;
    ++m_drawings;
    QImage image = draw();
    if (!image.isNull())
        m_frames.insert(key, new QImage(image), costOf(image));
    return image;
}

LottieFrameCache &LottieFrameCache::shared()
{
    static LottieFrameCache cache;
    static const bool clearedAtExit = [] {
        qAddPostRoutine([] { cache.clear(); });
        return true;
    }();
    Q_UNUSED(clearedAtExit);
    return cache;
}

} // namespace Lumora
