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

    virtual QDateTime now() const = 0;
    // Time from a fixed origin that never jumps, for measuring how long work takes. Clocks with
    // no monotonic source of their own count from now().
    virtual std::chrono::nanoseconds monotonicNow() const;
    // Runs action once on the calling thread's event loop after delay, unless cancelled first.
    [[nodiscard]] virtual Cancellable schedule(Duration delay, std::function<void()> action) = 0;

    QCoro::Task<> sleep(Duration delay);
};

// The process clock: wall time and QTimer.
std::shared_ptr<Clock> systemClock();

} // namespace Platform

QX_DI_TYPE_NAME(Platform::Clock, "Clock");
