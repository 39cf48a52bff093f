#pragma once

#include "Platform/Async/Clock.h"

#include <QObject>

#include <functional>
#include <memory>

class QWidget;

namespace Lumora {

// Drives an animated widget: while it is running and its widget is visible, calls `tick` with
// the time since the last call, every `interval` of the clock. Hidden (or stopped) it keeps no
// timer at all, and the time spent hidden is not counted: the animation resumes where it was.
class FrameTicker final : public QObject {
public:
    using Tick = std::function<void(Platform::Duration elapsed)>;

    FrameTicker(std::shared_ptr<Platform::Clock> clock, Platform::Duration interval, Tick tick, QWidget *widget);

    void setRunning(bool running);
    bool isRunning() const { return m_running; }
    bool isTimerActive() const { return m_pending.isActive(); }
    void setInterval(Platform::Duration interval);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void update();
    void schedule();
    void fire();

    std::shared_ptr<Platform::Clock> m_clock;
    Platform::Duration m_interval;
    Tick m_tick;
    QWidget *m_widget;
    bool m_running = false;
    std::chrono::nanoseconds m_last{0};
    Platform::Cancellable m_pending;
};

} // namespace Lumora
