#pragma once

#include "Platform/Reactive/Cancellable.h"
#include "QuorvantixDI/TypeName.h"

#include <QCoro/QCoroTask>
#include <QDateTime>

#include <chrono>
#include <functional>
#include <memory>

namespace Platform {

using Duration = std::chrono::milliseconds;

// Time and timers for everything that waits: retry loops, throttles, reconciliation.
// Tests inject a VirtualClock so waits run in virtual time.
class Clock {
public:
    virtual ~Clock() = default;

    // Wall time, in UTC: for dates shown (in local time, converted by whoever shows them) or
    // stored. It may jump (the user or NTP sets it).
    virtual QDateTime now() const = 0;
    // Time since an arbitrary fixed point that never jumps: for measuring how long things take.
    virtual std::chrono::nanoseconds monotonicTime() const = 0;
    // Runs action once on the calling thread's event loop after delay, unless cancelled first.
    [[nodiscard]] virtual Cancellable schedule(Duration delay, std::function<void()> action) = 0;

    QCoro::Task<> sleep(Duration delay);
};

// The process clock: wall time and QTimer.
std::shared_ptr<Clock> systemClock();

} // namespace Platform

QX_DI_TYPE_NAME(Platform::Clock, "Clock");
