#pragma once

#include "Platform/Collections/LocalShared.h"

#include <QList>

#include <algorithm>
#include <iterator>
#include <vector>

namespace Platform {

// An immutable list, read as one list and held as a row of shared chunks. A list built from
// chunks that another list holds shares them: a list that differs from the one before in one
// chunk costs that chunk and one handle per chunk, and the records of every other chunk stay
// the very same objects. Copying a list is O(1).
template <class T>
class ChunkedList {
public:
    using Chunk = QList<T>;
    using value_type = T;
    using size_type = qsizetype;

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T *;
        using reference = const T &;

        const_iterator() = default;

        reference operator*() const { return *m_record; }
        pointer operator->() const { return m_record; }

        const_iterator &operator++()
        {
            if (++m_record == m_chunkEnd)
                enter(m_chunk + 1);
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        // Chunks are never empty, so every place has its own record (and the end none).
        bool operator==(const const_iterator &other) const { return m_record == other.m_record; }

    private:
        friend class ChunkedList;

        const_iterator(const Chunk *chunk, const Chunk *chunksEnd) : m_chunksEnd(chunksEnd) { enter(chunk); }

        void enter(const Chunk *chunk)
        {
            m_chunk = chunk;
            m_record = chunk == m_chunksEnd ? nullptr : chunk->constData();
            m_chunkEnd = m_record ? m_record + chunk->size() : nullptr;
        }
        bool atChunkStart() const { return m_record && m_record == m_chunk->constData(); }

        const Chunk *m_chunk = nullptr;
        const Chunk *m_chunksEnd = nullptr;
        const T *m_record = nullptr;
        const T *m_chunkEnd = nullptr;
    };
    using iterator = const_iterator;

    ChunkedList() = default;
    // One chunk, the list's own storage: nothing is copied.
    ChunkedList(Chunk records) : ChunkedList(chunksOf(std::move(records))) {}
    // Empty chunks are left out.
    explicit ChunkedList(std::vector<Chunk> chunks)
    {
        std::erase_if(chunks, [](const Chunk &chunk) { return chunk.isEmpty(); });
        if (chunks.empty())
            return;
        Storage storage;
        storage.ends.reserve(chunks.size());
        qsizetype end = 0;
        for (const Chunk &chunk : chunks)
            storage.ends.push_back(end += chunk.size());
        storage.chunks = std::move(chunks);
        m_storage = LocalShared<const Storage>::make(std::move(storage));
    }

    qsizetype size() const { return m_storage ? m_storage->ends.back() : 0; }
    bool isEmpty() const { return !m_storage; }

    const T &at(qsizetype index) const
    {
        Q_ASSERT(index >= 0 && index < size());
        const std::vector<qsizetype> &ends = m_storage->ends;
        const auto chunk = std::size_t(std::upper_bound(ends.begin(), ends.end(), index) - ends.begin());
        return m_storage->chunks[chunk][index - (chunk == 0 ? 0 : ends[chunk - 1])];
    }
    const T &operator[](qsizetype index) const { return at(index); }
    const T &first() const { return *begin(); }
    const T &last() const { return m_storage->chunks.back().last(); }

    const_iterator begin() const { return const_iterator(chunks().data(), chunks().data() + chunks().size()); }
    const_iterator end() const { return const_iterator(); }

    // Never empty ones.
    const std::vector<Chunk> &chunks() const { return m_storage ? m_storage->chunks : noChunks(); }

    // Both lists read the same storage (two empty lists always do).
    bool isSharedWith(const ChunkedList &other) const { return m_storage == other.m_storage; }

    // Record by record; a chunk that both lists hold at the same place is equal without
    // comparing its records.
    bool operator==(const ChunkedList &other) const
    {
        if (isSharedWith(other))
            return true;
        if (size() != other.size())
            return false;
        for (const_iterator mine = begin(), theirs = other.begin(); mine != end();) {
            if (mine.atChunkStart() && theirs.atChunkStart() && sameChunk(*mine.m_chunk, *theirs.m_chunk)) {
                mine.enter(mine.m_chunk + 1);
                theirs.enter(theirs.m_chunk + 1);
                continue;
            }
            if (!(*mine == *theirs))
                return false;
            ++mine;
            ++theirs;
        }
        return true;
    }

    // The records in one list of their own (each copied).
    Chunk toList() const
    {
        if (chunks().size() == 1)
            return chunks().front();
        Chunk records;
        records.reserve(size());
        for (const Chunk &chunk : chunks())
            records.append(chunk);
        return records;
    }

private:
    struct Storage {
        std::vector<Chunk> chunks;
        // Where each chunk ends in the whole list.
        std::vector<qsizetype> ends;
    };

    static std::vector<Chunk> chunksOf(Chunk records)
    {
        std::vector<Chunk> chunks;
        chunks.push_back(std::move(records));
        return chunks;
    }
    static const std::vector<Chunk> &noChunks()
    {
        static const std::vector<Chunk> none;
        return none;
    }
    static bool sameChunk(const Chunk &a, const Chunk &b)
    {
        return a.constData() == b.constData() && a.size() == b.size();
    }

    LocalShared<const Storage> m_storage;
};

} // namespace Platform
