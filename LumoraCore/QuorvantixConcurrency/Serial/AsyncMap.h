#pragma once

#include "LumoraCore/QuorvantixConcurrency/ConcurrentMap.h"

namespace QuorvantixConcurrency {

// concurrentMap one element at a time, in the collection's order.
template <std::ranges::sized_range Collection, class Transform>
auto asyncMap(Collection collection, Transform transform)
{
    return concurrentMap(std::move(collection), 1, std::move(transform));
}

} // namespace QuorvantixConcurrency
