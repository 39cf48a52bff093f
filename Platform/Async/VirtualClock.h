#pragma once

#include "Platform/Async/Clock.h"

#include <map>

namespace Platform {

// A clock that moves only when told to. advance() fires due timers in order and lets the
// event loop deliver the work they queue, so timing logic is tested without real sleeps.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(QDateTime start = QDateTime(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC));

    QDateTime now() const override { return m_now; }
    std::chrono::nanoseconds monotonicTime() const override { return std::chrono::milliseconds(m_elapsed); }
    Cancellable schedule(Duration delay, std::function<void()> action) override;

    void advance(Duration by);
    // Sets the wall time as a user or time service would; timers and monotonic time stay.
    void setWallTime(QDateTime wallTime) { m_now = std::move(wallTime); }
    // Delivers queued events without moving time.
    static void drainEvents();
    std::size_t pendingTimers() const { return m_timers->size(); }

private:
    struct Key {
        qint64 due;
        quint64 sequence;
        bool operator<(const Key &other) const
        {
            return due != other.due ? due < other.due : sequence < other.sequence;
        }
    };

    QDateTime m_now;
    qint64 m_elapsed = 0;
    quint64 m_sequence = 0;
    using Timers = std::map<Key, std::function<void()>>;
    std::shared_ptr<Timers> m_timers = std::make_shared<Timers>();
};

} // namespace Platform
