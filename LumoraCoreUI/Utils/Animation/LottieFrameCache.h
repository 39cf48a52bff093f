#pragma once

#include "LumoraCoreUI/Painting/DrawnPictureCache.h"

#include <QImage>
#include <QSize>

#include <cstdint>
#include <functional>

namespace Lumora {

// Animation frames already drawn, keyed by the decoded animation, the frame, the pixel size and
// the pixel ratio. A looping animation comes back to its frames every round, and a screen that
// rebuilds its animation view starts from frames drawn before: each is drawn once until it is
// evicted, the least recently used first, past the cache's budget of bytes. GUI thread only.
class LottieFrameCache {
public:
    using Draw = std::function<QImage()>;

    explicit LottieFrameCache(qsizetype budgetBytes = kDefaultBudgetBytes);

    // The frame of the key, drawn by `draw` when the cache does not hold it.
    QImage frame(quint64 animation, std::size_t frame, QSize pixelSize, qreal devicePixelRatio, const Draw &draw);

    std::uint64_t drawings() const { return m_frames.drawings(); }
    void clear() { m_frames.clear(); }

    // The one cache the animation views use; emptied when the application ends.
    static LottieFrameCache &shared();

    // One round of the largest looping animation a window shows (120 frames of 120 x 120 pixels)
    // with room to spare.
    static constexpr qsizetype kDefaultBudgetBytes = 8 * 1024 * 1024;

private:
    struct Key {
        quint64 animation;
        std::size_t frame;
        QSize size;
        qint64 ratioMilli;
        friend bool operator==(const Key &, const Key &) = default;
        friend size_t qHash(const Key &key, size_t seed = 0) noexcept
        {
            return qHashMulti(seed, key.animation, key.frame, key.size.width(), key.size.height(), key.ratioMilli);
        }
    };

    DrawnPictureCache<Key, QImage> m_frames;
};

} // namespace Lumora
