/*
 * Draws a ring of fading spokes that turns with time. The ticker started in the constructor
 * reports elapsed time to advance(), which converts it into whole steps of m_phase and asks for a
 * repaint. paintEvent() then derives the opacity of every spoke from m_phase alone.
 */
#include "LumoraCoreUI/UI/AppKit/Spinner.h"

#include "LumoraCoreUI/UI/AppKit/Animation/FrameTicker.h"

#include <QPainter>
#include <QPainterPath>

namespace Lumora {

namespace {

// One turn a second, one spoke per step.
constexpr Platform::Duration kStep{1000 / Spinner::kSpokes};

} // namespace

Spinner::Spinner(std::shared_ptr<Platform::Clock> clock, int diameter, QWidget *parent)
    : QWidget(parent), m_diameter(diameter),
      m_ticker(new FrameTicker(
          std::move(clock), kStep, [this](Platform::Duration elapsed) { advance(elapsed); }, this))
{
    setFixedSize(diameter, diameter);
    setAttribute(Qt::WA_TranslucentBackground);
    m_ticker->setRunning(true);
}

bool Spinner::isTimerActive() const
{
    return m_ticker->isTimerActive();
}

QSize Spinner::sizeHint() const
{
    return {m_diameter, m_diameter};
}

void Spinner::advance(Platform::Duration elapsed)
{
    // Time short of a whole step stays in m_carry for the next tick, so uneven ticks do not slow
    // the turn; a late tick moves several spokes at once.
    m_carry += elapsed;
    const auto steps = m_carry / kStep;
    m_carry -= steps * kStep;
    if (steps == 0)
        return;
    m_phase = int((m_phase + steps) % kSpokes);
    update();
}

void Spinner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = std::min(width(), height());
    painter.translate(width() / 2.0, height() / 2.0);
    const qreal outer = side / 2.0;
    const qreal inner = outer * 0.45;
    const qreal thickness = std::max<qreal>(1.5, side * 0.09);
    QColor color = palette().color(QPalette::WindowText);
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
        // The brightest spoke leads; the ones behind it fade out.
        const int age = (m_phase - spoke + kSpokes) % kSpokes;
        // Age 0 is fully opaque, and the oldest spoke, of age kSpokes - 1, keeps an alpha of 0.25.
        color.setAlphaF(1.0 - 0.75 * age / (kSpokes - 1));
        painter.save();
        painter.rotate(360.0 * spoke / kSpokes);
        QPainterPath path;
        path.addRoundedRect(QRectF(-thickness / 2, -outer, thickness, outer - inner), thickness / 2, thickness / 2);
        painter.fillPath(path, color);
        painter.restore();
    }
}

} // namespace Lumora
