#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/OneShot.h"

#include <QCoro/QCoroTask>

#include <exception>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>

namespace QuorvantixConcurrency::Internal {

// What a value of QCoro::Task<T> yields when awaited.
template <class Task>
struct TaskResult;
template <class T>
struct TaskResult<QCoro::Task<T>> {
    using type = T;
};

// Closures may take the run's cancellation token as a second argument to stop early once
// another element has failed; those that do not simply run to their end.
template <class Closure, class Element>
auto invokeClosure(Closure &closure, const Element &element, const Platform::CancellationToken &token)
{
    if constexpr (std::is_invocable_v<Closure &, const Element &, const Platform::CancellationToken &>)
        return closure(element, token);
    else
        return closure(element);
}

template <class Closure, class Element>
using ClosureResult =
    typename TaskResult<decltype(invokeClosure(std::declval<Closure &>(), std::declval<const Element &>(),
                                               std::declval<const Platform::CancellationToken &>()))>::type;

// The bookkeeping one windowed run shares with its child tasks.
struct WindowState {
    Platform::CancellationToken token;
    std::exception_ptr firstError;
    int running = 0;
    std::optional<Platform::OneShot<>> completion;

    void childFailed(std::exception_ptr error)
    {
        if (firstError)
            return;
        firstError = std::move(error);
        token.cancel();
    }
    void childFinished()
    {
        --running;
        // Taken out before resolving: the resumed run may wait for its next completion at once.
        if (auto waiting = std::exchange(completion, std::nullopt))
            waiting->resolve();
    }
    Platform::OneShot<> nextCompletion()
    {
        completion.emplace();
        return *completion;
    }
};

template <class Start, class Element>
QCoro::Task<> windowChild(std::shared_ptr<WindowState> state, std::shared_ptr<Start> start, Element element,
                          qsizetype position)
{
    try {
        co_await (*start)(element, position, state->token);
    } catch (...) {
        state->childFailed(std::current_exception());
    }
    state->childFinished();
}

// Runs start(element, position, token) for every element with at most `width` of them in
// flight; the next element starts as soon as any running one finishes. The first failure (in
// completion order) starts nothing more, cancels the token, waits for the running children and
// is rethrown unchanged. Everything runs on the calling thread's event loop, so "concurrent"
// means interleaved at the children's suspension points.
template <std::ranges::input_range Collection, class Start>
QCoro::Task<> runWindow(Collection collection, int width, Start start)
{
    auto state = std::make_shared<WindowState>();
    auto sharedStart = std::make_shared<Start>(std::move(start));
    auto next = std::ranges::begin(collection);
    const auto end = std::ranges::end(collection);
    qsizetype position = 0;
    for (;;) {
        while (!state->firstError && state->running < width && next != end) {
            ++state->running;
            // The child owns what it needs and finishes on its own; we only wait for its signal.
            (void)windowChild(state, sharedStart, *next, position);
            ++next;
            ++position;
        }
        if (state->running == 0)
            break;
        const Platform::OneShot<> completion = state->nextCompletion();
        co_await completion;
    }
    if (state->firstError)
        std::rethrow_exception(state->firstError);
}

} // namespace QuorvantixConcurrency::Internal
