#include "Platform/Async/SerialTaskQueue.h"

#include <QCoreApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSerialQueue, "lumora.async.serial")

namespace Platform {

SerialTaskQueue::SerialTaskQueue(QString label, QObject *context) : m_state(std::make_shared<State>())
{
    m_state->label = std::move(label);
    m_state->context = context ? context : QCoreApplication::instance();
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
    // The drain owns the state, so jobs already queued still run if the queue object goes away.
    QMetaObject::invokeMethod(
        m_state->context.data(), [state = m_state] { (void)drain(state); }, Qt::QueuedConnection);
}

QCoro::Task<> SerialTaskQueue::drain(std::shared_ptr<State> state)
{
    for (;;) {
        Job job;
        {
            std::lock_guard lock(state->mutex);
            if (state->jobs.empty()) {
                state->draining = false;
                co_return;
            }
            job = std::move(state->jobs.front());
            state->jobs.pop_front();
        }
        try {
            co_await job();
        } catch (const std::exception &error) {
            qCWarning(lcSerialQueue, "Job of %s failed: %s", qUtf8Printable(state->label), error.what());
        } catch (...) {
            qCWarning(lcSerialQueue, "Job of %s failed with an unknown error", qUtf8Printable(state->label));
        }
    }
}

} // namespace Platform
