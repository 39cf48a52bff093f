#pragma once

#include "LumoraCore/QuorvantixConcurrency/ConcurrentCompactMap.h"

namespace QuorvantixConcurrency {

// concurrentCompactMap one element at a time, in the collection's order.
template <std::ranges::sized_range Collection, class Transform>
auto asyncCompactMap(Collection collection, Transform transform)
{
    return concurrentCompactMap(std::move(collection), 1, std::move(transform));
}

} // namespace QuorvantixConcurrency
