#include "LumoraCoreUI/Widgets/Animation/FrameTicker.h"

#include <QEvent>
#include <QWidget>

namespace Lumora {

FrameTicker::FrameTicker(std::shared_ptr<Platform::Clock> clock, Platform::Duration interval, Tick tick,
                         QWidget *widget)
    : QObject(widget), m_clock(std::move(clock)), m_interval(interval), m_tick(std::move(tick)), m_widget(widget)
{
    // Show and Hide reach a widget also when an ancestor is shown or hidden.
    widget->installEventFilter(this);
}

void FrameTicker::setRunning(bool running)
{
    m_running = running;
    update();
}

void FrameTicker::setInterval(Platform::Duration interval)
{
    m_interval = interval;
    if (m_pending.isActive()) {
        m_pending.cancel();
        schedule();
    }
}

bool FrameTicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_widget && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        update();
    return QObject::eventFilter(watched, event);
}

void FrameTicker::update()
{
    const bool wanted = m_running && m_widget->isVisible();
    if (wanted == m_pending.isActive())
        return;
    if (!wanted) {
        m_pending.cancel();
        return;
    }
    m_last = m_clock->monotonicTime();
    schedule();
}

void FrameTicker::schedule()
{
    m_pending = m_clock->schedule(m_interval, [this] { fire(); });
}

void FrameTicker::fire()
{
    // The timer has fired: drop its handle before anything the tick does re-arms or stops it.
    (void)std::exchange(m_pending, Platform::Cancellable());
    const auto now = m_clock->monotonicTime();
    const auto elapsed = std::chrono::duration_cast<Platform::Duration>(now - m_last);
    m_last = now;
    schedule();
    m_tick(elapsed);
}

} // namespace Lumora
