#pragma once

#include <QHashFunctions>

#include <functional>
#include <optional>

namespace Platform {

// Hashes Qt types through qHash (Qt 6.4 gives QString no std::hash) and the rest through std::hash.
struct DefaultHash {
    template <class Key>
    std::size_t operator()(const Key &key) const
    {
        if constexpr (requires { qHash(key); })
            return qHash(key);
        else
            return std::hash<Key>{}(key);
    }
};

// Combines the hashes of a value's fields in order, for member-wise hashing. An absent
// optional adds a marker that no present value adds; a present one adds a marker and then
// its contents.
class Hasher {
public:
    explicit Hasher(std::size_t seed = 0) : m_value(seed) {}

    template <class T>
    Hasher &add(const T &value)
    {
        combine(DefaultHash{}(value));
        return *this;
    }

    template <class T>
    Hasher &add(const std::optional<T> &value)
    {
        combine(value ? kPresent : kAbsent);
        if (value)
            add(*value);
        return *this;
    }

    std::size_t value() const { return m_value; }

private:
    static constexpr std::size_t kAbsent = 0x5bd1e995;
    static constexpr std::size_t kPresent = 0x27d4eb2f;

    void combine(std::size_t hash) { m_value ^= hash + 0x9e3779b97f4a7c15ULL + (m_value << 6) + (m_value >> 2); }

    std::size_t m_value;
};

} // namespace Platform
