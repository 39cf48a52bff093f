#include "LumoraCoreUI/Utils/Animation/LottieFrameCache.h"

#include <cmath>

namespace Lumora {

LottieFrameCache::LottieFrameCache(qsizetype budgetBytes) : m_frames(budgetBytes)
{
}

QImage LottieFrameCache::frame(quint64 animation, std::size_t frame, QSize pixelSize, qreal devicePixelRatio,
                               const Draw &draw)
{
    return m_frames.picture({animation, frame, pixelSize, qint64(std::llround(devicePixelRatio * 1000))}, draw);
}

LottieFrameCache &LottieFrameCache::shared()
{
    return sharedUntilApplicationEnds<LottieFrameCache>();
}

} // namespace Lumora
