#pragma once

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <variant>

namespace TestSupport {

// Runs the event loop until done() holds or the real-time deadline passes.
inline bool waitUntil(const std::function<bool()> &done, std::chrono::milliseconds deadline = std::chrono::seconds(10))
{
    QDeadlineTimer timer(deadline);
    while (!done() && !timer.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    return done();
}

// The most a test waits for a child program to start or end. A sanitized binary on a busy machine
// can take many seconds; only a failing test waits this long.
inline constexpr std::chrono::milliseconds kChildProcessDeadline = std::chrono::minutes(2);
inline constexpr int kChildProcessDeadlineMs = int(kChildProcessDeadline.count());

// Delivers what is queued, a few rounds deep, and runs the deferred deletions too, so that a
// page replaced with deleteLater() is gone afterwards, as it is once the application's loop
// turns.
inline void drainEvents()
{
    for (int round = 0; round < 8; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Runs the event loop until the task has finished and returns its result or rethrows its
// error. (QCoro::waitFor never returns when the task throws.) Gives up after a real-time
// deadline so a lost wake-up fails the test instead of hanging it.
template <class T>
T await(QCoro::Task<T> task, std::chrono::milliseconds deadline = std::chrono::seconds(30))
{
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    std::optional<Stored> result;
    std::exception_ptr error;
    bool done = false;
    auto runner = [&]() -> QCoro::Task<> {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(task);
                result.emplace();
            } else {
                result.emplace(co_await std::move(task));
            }
        } catch (...) {
            error = std::current_exception();
        }
        done = true;
    };
    auto running = runner();
    QDeadlineTimer timer(deadline);
    while (!done && !timer.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    if (!done)
        throw std::runtime_error("task did not finish before the test deadline");
    if (error)
        std::rethrow_exception(error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*result);
}

// Discards an operation's result, so that operations of any result fit one table.
template <class T>
QCoro::Task<> ignoring(QCoro::Task<T> operation)
{
    co_await std::move(operation);
}

} // namespace TestSupport
