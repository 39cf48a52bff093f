#pragma once

#include <QHash>
#include <QImage>
#include <QSize>

#include <cstdint>
#include <functional>
#include <list>

namespace Lumora {

// Animation frames already drawn, keyed by the decoded animation, the frame, the pixel size and
// the pixel ratio. A looping animation comes back to its frames every round, and a screen that
// rebuilds its animation view starts from frames drawn before: each is drawn once while it is
// held. Past the budget of bytes, the least recently used frames of other animations make room;
// an animation's own frames never do, since a round that does not fit would otherwise evict
// every frame just before it is needed again: such a round keeps the frames it holds and draws
// the others each time. GUI thread only.
class LottieFrameCache {
public:
    using Draw = std::function<QImage()>;

    explicit LottieFrameCache(qsizetype budgetBytes = kDefaultBudgetBytes);

    // The frame of the key, drawn by `draw` when the cache does not hold it.
    QImage frame(quint64 animation, std::size_t frame, QSize pixelSize, qreal devicePixelRatio, const Draw &draw);

    std::uint64_t drawings() const { return m_drawings; }
    void clear();

    // The one cache the animation views use; emptied when the application ends.
    static LottieFrameCache &shared();

    // A round of the home page's running animation (120 frames of 120 x 120 pixels) and of the
    // check mark it turns into (60 frames), which alternate while files come and go, with room
    // to spare.
    static constexpr qsizetype kDefaultBudgetBytes = 16 * 1024 * 1024;

private:
    // One animation drawn at one size: the frames a looping view comes back to.
    struct Reel {
        quint64 animation;
        QSize size;
        qint64 ratioMilli;
        friend bool operator==(const Reel &, const Reel &) = default;
    };
    struct Key {
        Reel reel;
        std::size_t frame;
        friend bool operator==(const Key &, const Key &) = default;
        friend size_t qHash(const Key &key, size_t seed = 0) noexcept
        {
            return qHashMulti(seed, key.reel.animation, key.frame, key.reel.size.width(), key.reel.size.height(),
                              key.reel.ratioMilli);
        }
    };
    struct Held {
        Key key;
        QImage image;
    };

    // Evicts the least recently used frames of other reels until `bytes` more fit; false when
    // they do not.
    bool makeRoom(const Reel &reel, qsizetype bytes);

    qsizetype m_budget;
    qsizetype m_bytes = 0;
    std::uint64_t m_drawings = 0;
    // The most recently used first.
    std::list<Held> m_order;
    QHash<Key, std::list<Held>::iterator> m_index;
};

} // namespace Lumora
