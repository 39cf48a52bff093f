#pragma once

#include <QCoro/QCoroTask>

#include <concepts>
#include <ranges>

namespace QuorvantixConcurrency {

// Folds the collection on the calling coroutine: next(partialResult, element) returns
// QCoro::Task<Result>, each awaited before the next element; the first error ends the walk.
template <std::ranges::input_range Collection, class Result, class Next>
requires std::same_as < std::invoke_result_t < Next &, const Result &, const std::ranges::range_value_t<Collection>
& >, QCoro::Task < Result >>
         QCoro::Task<Result> asyncReduce(Collection collection, Result initialResult, Next nextPartialResult)
{
    Result result = std::move(initialResult);
    for (const auto &element : collection)
        result = co_await nextPartialResult(result, element);
    co_return result;
}

// The in-place form: update(result, element) changes the result and returns QCoro::Task<>.
template <std::ranges::input_range Collection, class Result, class Update>
requires std::same_as < std::invoke_result_t < Update &, Result &, const std::ranges::range_value_t<Collection>
& >, QCoro::Task < >>
         QCoro::Task<Result> asyncReduce(Collection collection, Result into, Update updateAccumulatingResult)
{
    Result result = std::move(into);
    for (const auto &element : collection)
        co_await updateAccumulatingResult(result, element);
    co_return result;
}

} // namespace QuorvantixConcurrency
