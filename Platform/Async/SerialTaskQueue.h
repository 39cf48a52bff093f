#pragma once

#include "Platform/Async/Clock.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace Platform {

// Runs queued asynchronous jobs strictly one at a time, in the order they were queued, on the
// thread of its context object. Queuing is safe from any thread, holds a lock only for the
// push and never waits for a job. A job queued while the queue is idle starts on the next
// event-loop turn, never inline. A job that throws is logged and the next one runs.
//
// With a budget per turn, a burst of jobs that complete without suspending runs in slices: once
// a turn has spent the budget (measured on the clock's monotonic time) the rest waits for the
// next turn, so paint and input events run in between. A job is never cut; the first job of a
// turn always runs.
class SerialTaskQueue {
public:
    using Job = std::function<QCoro::Task<>()>;

    struct TurnBudget {
        std::shared_ptr<Clock> clock;
        std::chrono::nanoseconds perTurn;
    };

    explicit SerialTaskQueue(QString label, QObject *context = nullptr);
    SerialTaskQueue(QString label, TurnBudget budget, QObject *context = nullptr);

    void enqueue(Job job) const;

private:
    struct State {
        // Kept: jobs are queued from any thread (the signal intake takes the engine's signals so).
        std::mutex mutex;
        std::deque<Job> jobs;
        bool draining = false;
        QString label;
        QPointer<QObject> context;
        std::optional<TurnBudget> budget;
    };

    static void drainNextTurn(std::shared_ptr<State> state);
    static QCoro::Task<> drain(std::shared_ptr<State> state);

    std::shared_ptr<State> m_state;
};

} // namespace Platform
