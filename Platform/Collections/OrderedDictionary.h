#pragma once

#include "Platform/Collections/Hashing.h"

#include <tsl/ordered_map.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace Platform {

// Insertion-ordered dictionary: storing under an existing key replaces the value in place,
// removing keeps the order of the rest, and equality is order-sensitive.
template <class Key, class Value, class Hash = DefaultHash>
class OrderedDictionary {
    using Map = tsl::ordered_map<Key, Value, Hash>;

public:
    using const_iterator = typename Map::const_iterator;
    using value_type = typename Map::value_type;

    OrderedDictionary() = default;
    OrderedDictionary(std::initializer_list<std::pair<Key, Value>> entries)
    {
        for (const auto &[key, value] : entries)
            set(key, value);
    }

    std::size_t size() const { return m_map.size(); }
    bool isEmpty() const { return m_map.empty(); }
    bool contains(const Key &key) const { return m_map.find(key) != m_map.end(); }

    const Value *find(const Key &key) const
    {
        auto it = m_map.find(key);
        return it == m_map.end() ? nullptr : &it->second;
    }
    Value *find(const Key &key)
    {
        auto it = m_map.find(key);
        return it == m_map.end() ? nullptr : &it.value();
    }
    std::optional<Value> value(const Key &key) const
    {
        const Value *found = find(key);
        return found ? std::optional<Value>(*found) : std::nullopt;
    }

    void set(const Key &key, Value value) { m_map.insert_or_assign(key, std::move(value)); }

    // Returns the removed value; the others keep their order.
    std::optional<Value> remove(const Key &key)
    {
        auto it = m_map.find(key);
        if (it == m_map.end())
            return std::nullopt;
        std::optional<Value> removed(std::move(it.value()));
        m_map.erase(it);
        return removed;
    }
    void removeAll() { m_map.clear(); }
    void reserve(std::size_t count) { m_map.reserve(count); }

    const value_type &at(std::size_t index) const { return m_map.nth(index).operator*(); }

    std::vector<Key> keys() const
    {
        std::vector<Key> out;
        out.reserve(m_map.size());
        for (const auto &entry : m_map)
            out.push_back(entry.first);
        return out;
    }
    std::vector<Value> values() const
    {
        std::vector<Value> out;
        out.reserve(m_map.size());
        for (const auto &entry : m_map)
            out.push_back(entry.second);
        return out;
    }

    // Stable: entries the comparison finds equal keep their relative order.
    template <class Less>
    void sortValues(Less less)
    {
        std::vector<std::pair<Key, Value>> entries(m_map.begin(), m_map.end());
        std::stable_sort(entries.begin(), entries.end(),
                         [&](const auto &a, const auto &b) { return less(a.second, b.second); });
        m_map.clear();
        for (auto &[key, value] : entries)
            m_map.insert(std::make_pair(std::move(key), std::move(value)));
    }

    template <class Predicate>
    void removeIf(Predicate predicate)
    {
        for (auto it = m_map.begin(); it != m_map.end();)
            it = predicate(it->first, it->second) ? m_map.erase(it) : std::next(it);
    }

    const_iterator begin() const { return m_map.begin(); }
    const_iterator end() const { return m_map.end(); }

    bool operator==(const OrderedDictionary &other) const { return m_map == other.m_map; }

private:
    Map m_map;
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
