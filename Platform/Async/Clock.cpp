/*
 * Provides sleep on top of a clock's own schedule, and the process clock, which takes its time
 * from the system and its timers from QTimer.
 */
#include "Platform/Async/Clock.h"

#include "Platform/Async/OneShot.h"

#include <QPointer>
#include <QTimer>

namespace Platform {

QCoro::Task<> Clock::sleep(Duration delay)
{
    OneShot<> elapsed;
    // The lambda's copy shares its state with elapsed, so resolve() resumes this coroutine from
    // inside the timer's callback.
    auto timer = schedule(delay, [elapsed] { elapsed.resolve(); });
    co_await elapsed;
}

namespace {

class SystemClock final : public Clock {
public:
    // In UTC: the local form re-reads the zone file on every call, and every reader converts.
    QDateTime now() const override { return QDateTime::currentDateTimeUtc(); }
    std::chrono::nanoseconds monotonicTime() const override
    {
        return std::chrono::steady_clock::now().time_since_epoch();
    }

    Cancellable schedule(Duration delay, std::function<void()> action) override
    {
        auto *timer = new QTimer;
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, action = std::move(action)] {
            timer->deleteLater();
            action();
        });
        timer->start(delay);
        // The timer deletes itself after firing and the QPointer then reads null, so a late cancel
        // does nothing.
        return Cancellable([guard = QPointer<QTimer>(timer)] {
            if (guard) {
                guard->stop();
                guard->deleteLater();
            }
        });
    }
};

} // namespace

std::shared_ptr<Clock> systemClock()
{
    static const auto clock = std::make_shared<SystemClock>();
    return clock;
}

} // namespace Platform
