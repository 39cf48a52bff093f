/*
 * Maps a collection by running it through concurrentCompactMap with a wrapper that puts each
 * result into an engaged optional. No slot is then dropped as empty, so the result count has to
 * equal the element count, which is checked at the end. A failing transform leaves by exception
 * before that check.
 */
#pragma once

#include "LumoraCore/QuorvantixConcurrency/ConcurrentCompactMap.h"

namespace QuorvantixConcurrency {

namespace Internal {

// Wraps a result so that even an "empty" Output (an optional itself) survives the compaction.
template <class Transform, class Element>
struct PresentResult {
    std::shared_ptr<Transform> transform;

    using Output = ClosureResult<Transform, Element>;

    QCoro::Task<std::optional<Output>> operator()(const Element &element,
                                                  const Platform::CancellationToken &token) const
    {
        return present(transform, element, token);
    }

    // Static, with parameters taken by value: the coroutine frame then keeps the transform,
    // element and token alive across suspensions, independent of the wrapper object and the
    // caller's references.
    static QCoro::Task<std::optional<Output>> present(std::shared_ptr<Transform> transform, Element element,
                                                      Platform::CancellationToken token)
    {
        // With Output = std::optional<int>, an empty result becomes an engaged outer optional
        // around an empty inner one, so compaction keeps it.
        co_return std::optional<Output>(co_await invokeClosure(*transform, element, token));
    }
};

[[noreturn]] void internalConsistencyError(qsizetype got, qsizetype expecting);

} // namespace Internal

// Like concurrentCompactMap, but one result per element, in the collection's order.
// `transform` returns QCoro::Task<Output>.
template <std::ranges::sized_range Collection, class Transform, class Element = std::ranges::range_value_t<Collection>,
          class Output = Internal::ClosureResult<Transform, Element>>
QCoro::Task<QList<Output>> concurrentMap(Collection collection, std::optional<int> customConcurrency,
                                         Transform transform)
{
    // Taken first, because the collection is moved away below.
    const auto expecting = qsizetype(std::ranges::size(collection));
    Internal::PresentResult<Transform, Element> wrapped{std::make_shared<Transform>(std::move(transform))};
    QList<Output> results = co_await concurrentCompactMap(std::move(collection), customConcurrency, std::move(wrapped));
    if (results.size() != expecting)
        Internal::internalConsistencyError(results.size(), expecting);
    co_return results;
}

template <std::ranges::sized_range Collection, class Transform>
auto concurrentMap(Collection collection, Transform transform)
{
    return concurrentMap(std::move(collection), std::nullopt, std::move(transform));
}

} // namespace QuorvantixConcurrency
