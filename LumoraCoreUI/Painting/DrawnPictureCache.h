#pragma once

#include <QCache>
#include <QCoreApplication>
#include <QPixmap>

#include <algorithm>
#include <cstdint>
#include <functional>

namespace Lumora {

// Pictures already drawn, by a key their user defines: each is drawn once until it is evicted,
// the least recently used first, past the cache's budget of bytes. A null picture is not kept:
// a missing source is cheap to ask again and may come later. GUI thread only, like the painters.
template <class Key, class Picture>
class DrawnPictureCache {
public:
    using Draw = std::function<Picture()>;

    explicit DrawnPictureCache(qsizetype budgetBytes) : m_pictures(std::max<qsizetype>(1, budgetBytes / 1024)) {}

    // The picture of the key, drawn by `draw` when the cache does not hold it.
    Picture picture(const Key &key, const Draw &draw)
    {
        if (const Picture *held = m_pictures.object(key))
            return *held;
        ++m_drawings;
        Picture picture = draw();
        if (!picture.isNull())
            m_pictures.insert(key, new Picture(picture), costOf(picture));
        return picture;
    }

    // How many pictures were drawn since the cache was made.
    std::uint64_t drawings() const { return m_drawings; }
    qsizetype size() const { return m_pictures.size(); }
    void clear() { m_pictures.clear(); }

private:
    // Costs count kibibytes, so that QCache's int costs hold any budget.
    static qsizetype kibibytes(qint64 bytes) { return std::max<qsizetype>(1, qsizetype((bytes + 1023) / 1024)); }
    static qsizetype costOf(const QPixmap &pixmap)
    {
        return kibibytes(qint64(pixmap.width()) * pixmap.height() * std::max(1, pixmap.depth() / 8));
    }

    QCache<Key, Picture> m_pictures;
    std::uint64_t m_drawings = 0;
};

// The process's one cache of a kind, emptied when the application ends, before the pictures'
// display goes.
template <class Cache>
Cache &sharedUntilApplicationEnds()
{
    static Cache cache;
    static const bool clearedAtExit = [] {
        qAddPostRoutine([] { cache.clear(); });
        return true;
    }();
    Q_UNUSED(clearedAtExit);
    return cache;
}

} // namespace Lumora
