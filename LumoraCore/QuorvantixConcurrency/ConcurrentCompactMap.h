#pragma once

#include "LumoraCore/QuorvantixConcurrency/Internal/ArrayAccumulator.h"
#include "LumoraCore/QuorvantixConcurrency/Internal/ConcurrencyHeuristic.h"
#include "LumoraCore/QuorvantixConcurrency/Internal/SlidingWindow.h"

namespace QuorvantixConcurrency {

namespace Internal {

template <class Output, class Transform, class Element>
QCoro::Task<> compactMapOne(std::shared_ptr<Transform> transform, std::shared_ptr<ArrayAccumulator<Output>> accumulator,
                            Element element, qsizetype position, Platform::CancellationToken token)
{
    std::optional<Output> result = co_await invokeClosure(*transform, element, token);
    accumulator->set(std::move(result), position);
}

template <class Transform, class Element>
using CompactMapOutput = typename ClosureResult<Transform, Element>::value_type;

} // namespace Internal

// Transforms every element with at most `customConcurrency` transforms in flight (the
// heuristic's width when none is given, at least 1) and returns the results in the
// collection's order, empty results left out. The first failure cancels the rest and is
// rethrown. `transform` returns QCoro::Task<std::optional<Output>>; it may take the run's
// CancellationToken as a second argument.
template <std::ranges::sized_range Collection, class Transform, class Element = std::ranges::range_value_t<Collection>,
          class Output = Internal::CompactMapOutput<Transform, Element>>
QCoro::Task<QList<Output>> concurrentCompactMap(Collection collection, std::optional<int> customConcurrency,
                                                Transform transform)
{
    const int width = windowWidth(customConcurrency);
    auto accumulator = std::make_shared<ArrayAccumulator<Output>>(qsizetype(std::ranges::size(collection)));
    auto sharedTransform = std::make_shared<Transform>(std::move(transform));
    // Named, not a temporary of the co_await expression: GCC 12 destroys a closure's captures
    // twice when the closure is a temporary there.
    auto start = [sharedTransform, accumulator](const Element &element, qsizetype position,
                                                const Platform::CancellationToken &token) {
        return Internal::compactMapOne<Output>(sharedTransform, accumulator, element, position, token);
    };
    QCoro::Task<> run = Internal::runWindow(std::move(collection), width, std::move(start));
    co_await run;
    co_return accumulator->compactAccumulation();
}

template <std::ranges::sized_range Collection, class Transform>
auto concurrentCompactMap(Collection collection, Transform transform)
{
    return concurrentCompactMap(std::move(collection), std::nullopt, std::move(transform));
}

} // namespace QuorvantixConcurrency
