#pragma once

#include "Platform/Async/VirtualClock.h"

#include <QCoro/QCoroTask>

#include <exception>
#include <optional>
#include <stdexcept>

// Awaits a task that settles without real time passing (at most a few event-loop turns) and
// returns its value or rethrows its error. Unlike QCoro::waitFor, a task that throws is fine.
template <class T>
T settled(QCoro::Task<T> task)
{
    std::exception_ptr error;
    bool done = false;
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
    auto await = [](QCoro::Task<T> awaited, auto &result, std::exception_ptr &failure,
                    bool &finished) -> QCoro::Task<> {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(awaited);
                result = true;
            } else {
                result = co_await std::move(awaited);
            }
        } catch (...) {
            failure = std::current_exception();
        }
        finished = true;
    };
    auto running = await(std::move(task), value, error, done);
    for (int turn = 0; turn < 16 && !done; ++turn)
        Platform::VirtualClock::drainEvents();
    if (!done)
        throw std::logic_error("the task did not settle");
    if (error)
        std::rethrow_exception(error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*value);
}
