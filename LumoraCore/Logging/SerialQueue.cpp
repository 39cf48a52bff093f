/*
 * Runs posted closures in order on one worker thread. The worker swaps the whole pending list out
 * under the mutex and runs it unlocked, so posting never waits for a task. The counters m_posted
 * and m_done let sync wait for everything posted before it.
 */
#include "LumoraCore/Logging/SerialQueue.h"

#include <pthread.h>

namespace Lumora {

SerialQueue::SerialQueue(QString label) : m_label(std::move(label)), m_thread([this] { run(); })
{
}

SerialQueue::~SerialQueue()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    // The worker returns only once the list is empty, so join waits for tasks already posted.
    m_wake.notify_one();
    m_thread.join();
}

void SerialQueue::async(std::function<void()> task)
{
    bool wake = false;
    {
        std::lock_guard lock(m_mutex);
        m_tasks.push_back(std::move(task));
        ++m_posted;
        // The first post after the worker falls asleep clears the flag, so later posts skip the
        // notification.
        wake = std::exchange(m_sleeping, false);
    }
    // Only a sleeping worker needs the (system call) wake-up; a busy one finds the task itself.
    if (wake)
        m_wake.notify_one();
}

void SerialQueue::sync()
{
    std::unique_lock lock(m_mutex);
    const quint64 target = m_posted;
    m_idle.wait(lock, [&] { return m_done >= target; });
}

void SerialQueue::run()
{
    // Thread names are limited to 15 characters; the label's last component fits.
    const QByteArray name = m_label.section(u'.', -1).left(15).toUtf8();
    pthread_setname_np(pthread_self(), name.constData());

    std::deque<std::function<void()>> batch;
    std::unique_lock lock(m_mutex);
    for (;;) {
        if (m_tasks.empty()) {
            if (m_stopping)
                return;
            m_sleeping = true;
            m_wake.wait(lock, [&] { return !m_tasks.empty() || m_stopping; });
            m_sleeping = false;
            continue;
        }
        batch.swap(m_tasks);
        lock.unlock();
        const auto count = batch.size();
        for (auto &task : batch)
            task();
        // Destroys the closures before m_done rises, so their captures are gone when sync returns.
        batch.clear();
        lock.lock();
        m_done += count;
        m_idle.notify_all();
    }
}

} // namespace Lumora
