#include "LumoraCoreUI/Widgets/Progress/Spinner.h"

#include "LumoraCoreUI/Widgets/Animation/FrameTicker.h"
#include "LumoraCoreUI/Widgets/Progress/SpinnerPainter.h"

#include <QPainter>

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
    // The middle of the spoke's step, so the painter's rounding lands on this spoke.
    paintSpinner(painter, rect(), (m_phase + 0.5) / kSpokes, palette().color(QPalette::WindowText));
}

} // namespace Lumora
