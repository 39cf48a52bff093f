#include "Platform/Async/SerialTaskQueue.h"

#include <QCoreApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSerialQueue, "lumora.async.serial")

namespace Platform {

namespace {

std::chrono::nanoseconds turnTime(const std::optional<SerialTaskQueue::TurnBudget> &budget)
{
    return budget ? budget->clock->monotonicTime() : std::chrono::nanoseconds(0);
}

} // namespace

SerialTaskQueue::SerialTaskQueue(QString label, QObject *context) : m_state(std::make_shared<State>())
{
    m_state->label = std::move(label);
    m_state->context = context ? context : QCoreApplication::instance();
}

SerialTaskQueue::SerialTaskQueue(QString label, TurnBudget budget, QObject *context)
    : SerialTaskQueue(std::move(label), context)
{
    m_state->budget = std::move(budget);
}

void SerialTaskQueue::enqueue(Job job) const
{
    {
        std::lock_guard lock(m_state->mutex);
        m_state->jobs.push_back(std::move(job));
        if (m_state->draining)
            return;
        m_state->draining = true;
    }
    drainNextTurn(m_state);
}

void SerialTaskQueue::drainNextTurn(std::shared_ptr<State> state)
{
    // The drain owns the state, so jobs already queued still run if the queue object goes away.
    QObject *context = state->context.data();
    QMetaObject::invokeMethod(
        context, [state = std::move(state)] { (void)drain(state); }, Qt::QueuedConnection);
}

QCoro::Task<> SerialTaskQueue::drain(std::shared_ptr<State> state)
{
    auto turnStart = turnTime(state->budget);
    for (;;) {
        Job job;
        {
            std::lock_guard lock(state->mutex);
            if (state->jobs.empty()) {
                state->draining = false;
                co_return;
            }
            if (state->budget && turnTime(state->budget) - turnStart >= state->budget->perTurn) {
                // Still draining: jobs queued meanwhile wait for the hop rather than post their own.
                drainNextTurn(state);
                co_return;
            }
            job = std::move(state->jobs.front());
            state->jobs.pop_front();
        }
        bool suspended = false;
        try {
            QCoro::Task<> task = job();
            suspended = !task.isReady();
            co_await std::move(task);
        } catch (const std::exception &error) {
            qCWarning(lcSerialQueue, "Job of %s failed: %s", qUtf8Printable(state->label), error.what());
        } catch (...) {
            qCWarning(lcSerialQueue, "Job of %s failed with an unknown error", qUtf8Printable(state->label));
        }
        // A job that waited resumed us on a later turn: that turn's budget starts now.
        if (suspended)
            turnStart = turnTime(state->budget);
    }
}

} // namespace Platform
