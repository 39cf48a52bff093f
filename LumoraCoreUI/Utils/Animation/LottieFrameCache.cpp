/*
 * Keeps drawn frames in a list ordered by use, with a hash of iterators into it for lookup and
 * m_bytes as the total size held. A hit moves to the front of the list. A miss is drawn, and
 * stored only if makeRoom() can fit it by evicting from the back.
 */
#include "LumoraCoreUI/Utils/Animation/LottieFrameCache.h"

#include "LumoraCoreUI/Painting/DrawnPictureCache.h"

#include <cmath>

namespace Lumora {

LottieFrameCache::LottieFrameCache(qsizetype budgetBytes) : m_budget(budgetBytes)
{
}

QImage LottieFrameCache::frame(quint64 animation, std::size_t frame, QSize pixelSize, qreal devicePixelRatio,
                               const Draw &draw)
{
    // The ratio is kept in thousandths, 1.25 as 1250, so keys compare and hash as integers.
    const Key key{{animation, pixelSize, qint64(std::llround(devicePixelRatio * 1000))}, frame};
    if (const auto held = m_index.constFind(key); held != m_index.cend()) {
        // splice() relinks the node without copying it, so the iterator held in m_index stays
        // valid.
        m_order.splice(m_order.begin(), m_order, *held);
        return (*held)->image;
    }
    ++m_drawings;
    QImage image = draw();
    // A null frame is not kept: a missing source is cheap to ask again and may come later.
    if (image.isNull() || !makeRoom(key.reel, image.sizeInBytes()))
        return image;
    m_order.push_front({key, image});
    m_index.insert(key, m_order.begin());
    m_bytes += image.sizeInBytes();
    return image;
}

bool LottieFrameCache::makeRoom(const Reel &reel, qsizetype bytes)
{
    for (auto it = m_order.end(); m_bytes + bytes > m_budget && it != m_order.begin();) {
        --it;
        if (it->key.reel == reel)
            continue;
        m_bytes -= it->image.sizeInBytes();
        // The key lives in the list node, so the index entry has to go before erase() destroys it.
        m_index.remove(it->key);
        it = m_order.erase(it);
    }
    return m_bytes + bytes <= m_budget;
}

void LottieFrameCache::clear()
{
    m_index.clear();
    m_order.clear();
    m_bytes = 0;
}

LottieFrameCache &LottieFrameCache::shared()
{
    return sharedUntilApplicationEnds<LottieFrameCache>();
}

} // namespace Lumora
