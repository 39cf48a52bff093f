#pragma once

#include "LumoraCore/QuorvantixConcurrency/Internal/ConcurrencyHeuristic.h"
#include "LumoraCore/QuorvantixConcurrency/Internal/SlidingWindow.h"

namespace QuorvantixConcurrency {

namespace Internal {

template <class Task, class Element>
QCoro::Task<> forEachOne(std::shared_ptr<Task> task, Element element, Platform::CancellationToken token)
{
    co_await invokeClosure(*task, element, token);
}

} // namespace Internal

// Runs `task` (returning QCoro::Task<>) on every element with at most `customConcurrency` in
// flight (the heuristic's width when none is given, at least 1). The first failure cancels the
// rest and is rethrown.
template <std::ranges::input_range Collection, class Task, class Element = std::ranges::range_value_t<Collection>>
QCoro::Task<> concurrentForEach(Collection collection, std::optional<int> customConcurrency, Task task)
{
    const int width = windowWidth(customConcurrency);
    auto sharedTask = std::make_shared<Task>(std::move(task));
    auto start = [sharedTask](const Element &element, qsizetype, const Platform::CancellationToken &token) {
        return Internal::forEachOne(sharedTask, element, token);
    };
    QCoro::Task<> run = Internal::runWindow(std::move(collection), width, std::move(start));
    co_await run;
}

template <std::ranges::input_range Collection, class Task>
QCoro::Task<> concurrentForEach(Collection collection, Task task)
{
    return concurrentForEach(std::move(collection), std::nullopt, std::move(task));
}

} // namespace QuorvantixConcurrency
