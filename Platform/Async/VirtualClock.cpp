/*
 * Simulates time over an ordered map of timers: schedule files an action under its due time, and
 * advance steps the clock from one due time to the next, draining events after each action.
 */
#include "Platform/Async/VirtualClock.h"

#include <QCoreApplication>

namespace Platform {

VirtualClock::VirtualClock(QDateTime start) : m_now(std::move(start))
{
}

Cancellable VirtualClock::schedule(Duration delay, std::function<void()> action)
{
    // The sequence keeps timers with equal due times in scheduling order; a negative delay counts
    // as zero.
    const Key key{m_elapsed + std::max<qint64>(0, delay.count()), m_sequence++};
    m_timers->emplace(key, std::move(action));
    return Cancellable([weak = std::weak_ptr(m_timers), key] {
        if (auto timers = weak.lock())
            timers->erase(key);
    });
}

void VirtualClock::drainEvents()
{
    if (!QCoreApplication::instance())
        return;
    for (int round = 0; round < 8; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

void VirtualClock::advance(Duration by)
{
    const qint64 target = m_elapsed + by.count();
    drainEvents();
    while (!m_timers->empty() && m_timers->begin()->first.due <= target) {
        // Taken out before it runs, so the action may schedule or cancel timers, even itself,
        // without destroying the running function.
        auto node = m_timers->extract(m_timers->begin());
        m_now = m_now.addMSecs(node.key().due - m_elapsed);
        m_elapsed = node.key().due;
        node.mapped()();
        drainEvents();
    }
    m_now = m_now.addMSecs(target - m_elapsed);
    m_elapsed = target;
    drainEvents();
}

} // namespace Platform
