#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

namespace Platform {

// Key-value pairs in insertion order, one contiguous array. A few entries are searched in place;
// past kIndexedFrom an open-addressing table of positions finds a key. Copying one costs an
// allocation per array and no more, which matters to the copy-on-write trees, whose every change
// copies the small dictionaries on its path.
template <class Key, class Value, class Hash>
class OrderedEntries {
public:
    using value_type = std::pair<Key, Value>;
    using Entries = std::vector<value_type>;
    using iterator = typename Entries::iterator;
    using const_iterator = typename Entries::const_iterator;

    static constexpr std::size_t kIndexedFrom = 17;

    std::size_t size() const { return m_entries.size(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator nth(std::size_t index) const { return m_entries.begin() + std::ptrdiff_t(index); }

    const_iterator find(const Key &key) const { return m_entries.begin() + std::ptrdiff_t(positionOf(key)); }
    iterator find(const Key &key) { return m_entries.begin() + std::ptrdiff_t(positionOf(key)); }

    void insert_or_assign(const Key &key, Value value)
    {
        const std::size_t position = positionOf(key);
        if (position != m_entries.size()) {
            m_entries[position].second = std::move(value);
            return;
        }
        m_entries.emplace_back(key, std::move(value));
        if (m_entries.size() < kIndexedFrom)
            return;
        if (m_slots.size() < 2 * m_entries.size())
            reindex();
        else
            place(position);
    }

    // The entry after the erased one; the others keep their order.
    iterator erase(const_iterator it)
    {
        const auto position = it - m_entries.cbegin();
        m_entries.erase(it);
        reindex();
        return m_entries.begin() + position;
    }

    template <class Predicate>
    void eraseIf(Predicate predicate)
    {
        std::erase_if(m_entries, predicate);
        reindex();
    }

    void reserve(std::size_t count) { m_entries.reserve(count); }

    // Entries taken as they are, in their order; their keys are unique.
    void assign(Entries entries)
    {
        m_entries = std::move(entries);
        reindex();
    }

private:
    static constexpr std::uint32_t kEmpty = 0;

    std::size_t slotOf(const Key &key) const { return Hash{}(key) & (m_slots.size() - 1); }

    // size() when the key is absent.
    std::size_t positionOf(const Key &key) const
    {
        if (m_slots.empty()) {
            const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                            [&key](const value_type &entry) { return entry.first == key; });
            return std::size_t(found - m_entries.begin());
        }
        for (std::size_t slot = slotOf(key);; slot = (slot + 1) & (m_slots.size() - 1)) {
            const std::uint32_t held = m_slots[slot];
            if (held == kEmpty)
                return m_entries.size();
            if (m_entries[held - 1].first == key)
                return held - 1;
        }
    }

    void place(std::size_t position)
    {
        std::size_t slot = slotOf(m_entries[position].first);
        while (m_slots[slot] != kEmpty)
            slot = (slot + 1) & (m_slots.size() - 1);
        m_slots[slot] = std::uint32_t(position + 1);
    }

    // At most half full, so that a probe meets an empty slot soon.
    void reindex()
    {
        m_slots.clear();
        if (m_entries.size() < kIndexedFrom)
            return;
        m_slots.assign(std::bit_ceil(4 * m_entries.size()), kEmpty);
        for (std::size_t position = 0; position < m_entries.size(); ++position)
            place(position);
    }

    Entries m_entries;
    // Position + 1 of an entry, kEmpty where none; empty while the entries are few.
    std::vector<std::uint32_t> m_slots;
};

} // namespace Platform
