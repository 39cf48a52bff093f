#pragma once

#include <QHashFunctions>
#include <QString>

#include <concepts>

namespace Lumora {

// A row of an exclusion-rule list: comparable, hashable, identified by id, shown by displayName.
template <class T>
concept UIExclusionItem = std::equality_comparable<T> && requires(const T &item, size_t seed)
{
    {
        item.id()
        } -> std::convertible_to<QString>;
    {
        item.displayName
        } -> std::convertible_to<QString>;
    {
        qHash(item, seed)
        } -> std::convertible_to<size_t>;
};

} // namespace Lumora
