#pragma once

#include "LumoraCore/QuorvantixConcurrency/ConcurrentForEach.h"

namespace QuorvantixConcurrency {

// concurrentForEach one element at a time: each element's task finishes before the next starts.
template <std::ranges::input_range Collection, class Task>
QCoro::Task<> asyncForEach(Collection collection, Task task)
{
    return concurrentForEach(std::move(collection), 1, std::move(task));
}

} // namespace QuorvantixConcurrency
