#pragma once

#include <QHashFunctions>

#include <functional>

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

} // namespace Platform
