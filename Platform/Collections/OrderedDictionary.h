#pragma once

#include "Platform/Collections/Hashing.h"
#include "Platform/Collections/OrderedEntries.h"
#include "Platform/Collections/Shared.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace Platform {

// Insertion-ordered dictionary: storing under an existing key replaces the value in place,
// removing keeps the order of the rest, and equality is order-sensitive.
//
// Copy-on-write: a copy shares the map with the original until either side writes, and each
// value sits behind its own Shared handle, so a write copies the map's handles and clones only
// the value written. The mirrored trees nest these dictionaries, so copying a tree is O(1) and
// changing one leaf copies only its path.
template <class Key, class Value, class Hash = DefaultHash>
class OrderedDictionary {
    using Map = OrderedEntries<Key, Shared<Value>, Hash>;

public:
    // What iteration yields: the key and the value, read-only.
    struct Entry {
        const Key &first;
        const Value &second;
    };

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using reference = Entry;

        struct Arrow {
            Entry entry;
            const Entry *operator->() const { return &entry; }
        };

        const_iterator() = default;
        explicit const_iterator(typename Map::const_iterator it) : m_it(it) {}

        Entry operator*() const { return Entry{m_it->first, *m_it->second}; }
        Arrow operator->() const { return Arrow{**this}; }
        const Shared<Value> &handle() const { return m_it->second; }

        const_iterator &operator++()
        {
            ++m_it;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++m_it;
            return before;
        }
        bool operator==(const const_iterator &other) const { return m_it == other.m_it; }

    private:
        typename Map::const_iterator m_it;
    };
    using value_type = Entry;

    // The entries with their value handles, for sharing values rather than copying them.
    class SharedEntries {
    public:
        explicit SharedEntries(const Map &map) : m_map(&map) {}
        typename Map::const_iterator begin() const { return m_map->begin(); }
        typename Map::const_iterator end() const { return m_map->end(); }

    private:
        const Map *m_map;
    };

    OrderedDictionary() = default;
    OrderedDictionary(std::initializer_list<std::pair<Key, Value>> entries)
    {
        for (const auto &[key, value] : entries)
            set(key, value);
    }

    std::size_t size() const { return m_map ? m_map->size() : 0; }
    bool isEmpty() const { return size() == 0; }
    bool contains(const Key &key) const { return m_map && m_map->find(key) != m_map->end(); }

    // Both dictionaries read the same storage (two empty ones always do).
    bool isSharedWith(const OrderedDictionary &other) const { return m_map == other.m_map; }

    const Value *find(const Key &key) const
    {
        const Shared<Value> *found = findShared(key);
        return found ? &found->get() : nullptr;
    }
    // For writing: detaches the map, then the one value.
    Value *find(const Key &key)
    {
        if (!contains(key))
            return nullptr;
        return &detached().find(key)->second.edit();
    }
    const Shared<Value> *findShared(const Key &key) const
    {
        if (!m_map)
            return nullptr;
        auto it = m_map->find(key);
        return it == m_map->end() ? nullptr : &it->second;
    }
    std::optional<Value> value(const Key &key) const
    {
        const Value *found = find(key);
        return found ? std::optional<Value>(*found) : std::nullopt;
    }
    std::optional<Shared<Value>> sharedValue(const Key &key) const
    {
        const Shared<Value> *found = findShared(key);
        return found ? std::optional<Shared<Value>>(*found) : std::nullopt;
    }

    void set(const Key &key, Value value) { detached().insert_or_assign(key, Shared<Value>(std::move(value))); }
    // Stores the handle itself: the value is shared with whoever else holds it.
    void setShared(const Key &key, Shared<Value> value) { detached().insert_or_assign(key, std::move(value)); }

    // Returns the removed value; the others keep their order.
    std::optional<Value> remove(const Key &key)
    {
        if (!contains(key))
            return std::nullopt;
        Map &map = detached();
        auto it = map.find(key);
        std::optional<Value> removed(*it->second);
        map.erase(it);
        return removed;
    }
    void removeAll() { m_map.reset(); }
    void reserve(std::size_t count) { detached().reserve(count); }

    Entry at(std::size_t index) const
    {
        const auto &entry = *m_map->nth(index);
        return Entry{entry.first, *entry.second};
    }

    std::vector<Key> keys() const
    {
        std::vector<Key> out;
        out.reserve(size());
        for (const auto &entry : sharedEntries())
            out.push_back(entry.first);
        return out;
    }
    std::vector<Value> values() const
    {
        std::vector<Value> out;
        out.reserve(size());
        for (const auto &entry : sharedEntries())
            out.push_back(*entry.second);
        return out;
    }

    // Stable: entries the comparison finds equal keep their relative order.
    template <class Less>
    void sortValues(Less less)
    {
        if (!m_map)
            return;
        std::vector<std::pair<Key, Shared<Value>>> entries(m_map->begin(), m_map->end());
        std::stable_sort(entries.begin(), entries.end(),
                         [&](const auto &a, const auto &b) { return less(*a.second, *b.second); });
        auto sorted = LocalShared<Map>::make();
        sorted->assign(std::move(entries));
        m_map = std::move(sorted);
    }

    template <class Predicate>
    void removeIf(Predicate predicate)
    {
        const auto matches = [&predicate](const auto &entry) { return predicate(entry.first, *entry.second); };
        if (!m_map || std::none_of(m_map->begin(), m_map->end(), matches))
            return;
        detached().eraseIf(matches);
    }

    const_iterator begin() const { return const_iterator(storage().begin()); }
    const_iterator end() const { return const_iterator(storage().end()); }
    SharedEntries sharedEntries() const { return SharedEntries(storage()); }

    // Identity first at both levels: the same map, or entry by entry the same key and the same
    // value handle, needs no comparison of the values.
    bool operator==(const OrderedDictionary &other) const
    {
        if (isSharedWith(other))
            return true;
        if (size() != other.size())
            return false;
        const Map &mine = storage();
        const Map &theirs = other.storage();
        return std::equal(mine.begin(), mine.end(), theirs.begin(),
                          [](const auto &a, const auto &b) { return a.first == b.first && a.second == b.second; });
    }

private:
    static const Map &emptyMap()
    {
        static const Map empty;
        return empty;
    }
    const Map &storage() const { return m_map ? *m_map : emptyMap(); }

    // The map for writing, copied first (handles only) when another dictionary shares it.
    Map &detached()
    {
        if (!m_map)
            m_map = LocalShared<Map>::make();
        else if (m_map.useCount() != 1)
            m_map = LocalShared<Map>::make(*m_map);
        return *m_map;
    }

    // Null while empty and never written, so that empty dictionaries cost no allocation.
    LocalShared<Map> m_map;
};

// The number of entries, then each key and value in order: equal (same order) dictionaries
// hash alike, and reordering changes the hash in practice.
template <class Key, class Value, class Hash>
std::size_t qHash(const OrderedDictionary<Key, Value, Hash> &dictionary, std::size_t seed = 0)
{
    Hasher hasher(seed);
    hasher.add(dictionary.size());
    for (const auto &[key, value] : dictionary)
        hasher.add(key).add(value);
    return hasher.value();
}

} // namespace Platform
