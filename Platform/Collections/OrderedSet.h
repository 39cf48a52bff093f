#pragma once

#include "Platform/Collections/Hashing.h"

#include <tsl/ordered_set.h>

#include <vector>

namespace Platform {

// Insertion-ordered set: removal keeps the order of the rest; equality is order-sensitive.
template <class Key, class Hash = DefaultHash>
class OrderedSet {
    using Set = tsl::ordered_set<Key, Hash>;

public:
    using const_iterator = typename Set::const_iterator;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<Key> keys)
    {
        for (const auto &key : keys)
            insert(key);
    }

    std::size_t size() const { return m_set.size(); }
    bool isEmpty() const { return m_set.empty(); }
    bool contains(const Key &key) const { return m_set.find(key) != m_set.end(); }
    // Returns false when the key was present (its position is unchanged).
    bool insert(const Key &key) { return m_set.insert(key).second; }
    bool remove(const Key &key) { return m_set.erase(key) > 0; }
    void removeAll() { m_set.clear(); }
    const Key &at(std::size_t index) const { return *m_set.nth(index); }
    std::vector<Key> toVector() const { return {m_set.begin(), m_set.end()}; }

    const_iterator begin() const { return m_set.begin(); }
    const_iterator end() const { return m_set.end(); }

    bool operator==(const OrderedSet &other) const { return m_set == other.m_set; }

private:
    Set m_set;
};

} // namespace Platform
