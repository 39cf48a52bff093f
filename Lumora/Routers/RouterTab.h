#pragma once

#include <QList>

#include <concepts>
#include <cstddef>
#include <functional>

namespace Lumora {

// A page of a split-view window's navigation: compared by value, nothing more.
template <class Detail>
concept RouterDetail = std::equality_comparable<Detail>;

// What a tab type tells its router: the type of its pages (`Detail`) and the page stack each tab
// starts with (`rootPath(tab)`). Specialised once per tab type, beside it.
template <class Tab>
struct RouterTabTraits;

// A sidebar tab of a split-view window: hashable, with a root stack of pages of its own type.
template <class Tab>
concept RouterTab = std::equality_comparable<Tab> && requires(const Tab &tab)
{
    typename RouterTabTraits<Tab>::Detail;
    requires RouterDetail<typename RouterTabTraits<Tab>::Detail>;
    {
        RouterTabTraits<Tab>::rootPath(tab)
        } -> std::same_as<QList<typename RouterTabTraits<Tab>::Detail>>;
    {
        std::hash<Tab>{}(tab)
        } -> std::convertible_to<std::size_t>;
};

template <RouterTab Tab>
using RouterDetailOf = typename RouterTabTraits<Tab>::Detail;

} // namespace Lumora
