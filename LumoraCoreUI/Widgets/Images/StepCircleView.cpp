/*
 * Draws a filled circle with a child label on top that shows the step number. color() drives both:
 * paintEvent fills the circle with it, and updateInk picks the label's ink from it. The fill is
 * worked out again at each paint, but the ink is stored in the label's palette, so code that
 * changes what color() returns must also call updateInk.
 */
#include "LumoraCoreUI/Widgets/Images/StepCircleView.h"

#include "LumoraCoreUI/Painting/PlatformFeatures.h"
#include "LumoraCoreUI/Tokens/ColorContrast.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

namespace Lumora {

StepCircleView::StepCircleView(int step, std::shared_ptr<const PlatformFeatures> features, QWidget *parent)
    : QWidget(parent), m_step(step), m_features(std::move(features)), m_stepLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("stepCircle"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(kSide, kSide);
    m_stepLabel->setObjectName(QStringLiteral("stepLabel"));
    m_stepLabel->setTextFormat(Qt::PlainText);
    m_stepLabel->setAlignment(Qt::AlignCenter);
    m_stepLabel->setFont(SystemFont::Tokens::subheadline());
    m_stepLabel->setGeometry(0, 0, kSide, kSide);
    m_stepLabel->setText(QString::number(m_step));
    updateInk();
}

void StepCircleView::updateInk()
{
    // The number reads on its circle at 4.5:1 whatever the circle's colour.
    QPalette palette = m_stepLabel->palette();
    palette.setColor(QPalette::WindowText, inkOn(color()));
    m_stepLabel->setPalette(palette);
}

void StepCircleView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Until a colour is set, color() depends on this view's palette, so a new palette can call for
    // another ink. updateInk writes to the label's palette, not this view's, so it does not bring
    // control back here.
    if (event->type() == QEvent::PaletteChange)
        updateInk();
}

void StepCircleView::setStep(int step)
{
    m_step = step;
    m_stepLabel->setText(QString::number(m_step));
}

QColor StepCircleView::color() const
{
    // Mid-tone state colours are darkened until the number reads on them.
    if (m_color)
        return readableFill(*m_color);
    return readableFill(
        asColor(ColorToken::actionPrimary).resolved(PaletteAppearanceProvider::appearanceOf(palette())));
}

void StepCircleView::setColor(QColor color)
{
    m_color = std::move(color);
    updateInk();
    // The circle is painted by this view, so a new label palette alone would not be enough to
    // redraw it.
    update();
}

void StepCircleView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color());
    painter.drawEllipse(circleRect());
}

} // namespace Lumora
