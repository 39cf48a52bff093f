#pragma once

#include <QHashFunctions>
#include <QString>

#include <concepts>

namespace Lumora {

class LumoraLocalizable;

// An option of a preference picker: comparable, hashable, identified by id, shown by its label in
// the texts given.
template <class T>
concept PreferenceOption = std::equality_comparable<T> &&
    requires(const T &option, const LumoraLocalizable &texts, size_t seed)
{
    {
        option.id()
        } -> std::convertible_to<QString>;
    {
        option.label(texts)
        } -> std::convertible_to<QString>;
    {
        qHash(option, seed)
        } -> std::convertible_to<size_t>;
};

} // namespace Lumora
