#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace Platform {

// Runs queued asynchronous jobs strictly one at a time, in the order they were queued, on the
// thread of its context object. Queuing is safe from any thread, holds a lock only for the
// push and never waits for a job. A job queued while the queue is idle starts on the next
// event-loop turn, never inline. A job that throws is logged and the next one runs.
class SerialTaskQueue {
public:
    using Job = std::function<QCoro::Task<>()>;

    explicit SerialTaskQueue(QString label, QObject *context = nullptr);

    void enqueue(Job job) const;

private:
    struct State {
        // Kept: jobs are queued from any thread (the signal intake takes the engine's signals so).
        std::mutex mutex;
        std::deque<Job> jobs;
        bool draining = false;
        QString label;
        QPointer<QObject> context;
    };

    static QCoro::Task<> drain(std::shared_ptr<State> state);

    std::shared_ptr<State> m_state;
};

} // namespace Platform
