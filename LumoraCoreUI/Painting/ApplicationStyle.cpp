#include "LumoraCoreUI/Painting/ApplicationStyle.h"

#include "LumoraCoreUI/Painting/ApplicationPalette.h"
#include "LumoraCoreUI/Painting/FocusRing.h"
#include "LumoraCoreUI/Tokens/AppRadius.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>

namespace Lumora {

namespace {

// How far from the box towards the text an outline goes: enough for 3:1 on Fusion's light and
// dark boxes, on the desktops' usual ones, and on the pages and cards around them.
constexpr qreal kCheckBoxOutlineMix = 0.7;
// The corners of fields, combo boxes and spin boxes, as the desktop's style rounds them.
constexpr qreal kFieldRadius = 2;

QColor mixed(const QColor &from, const QColor &to, qreal amount)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * amount),
                            float(from.greenF() + (to.greenF() - from.greenF()) * amount),
                            float(from.blueF() + (to.blueF() - from.blueF()) * amount));
}

bool hasFocusRing(const QStyleOption &option)
{
    return (option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_KeyboardFocusChange);
}

void drawOutline(QPainter &painter, const QRectF &rect, const QColor &color, qreal radius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color, 1));
    painter.drawRoundedRect(rect, radius, radius);
    painter.restore();
}

} // namespace

ApplicationStyle::ApplicationStyle(QStyle *desktopStyle) : QProxyStyle(desktopStyle)
{
    setObjectName(QStringLiteral("ApplicationStyle"));
}

QColor ApplicationStyle::checkBoxOutline(const QPalette &palette, bool enabled)
{
    const QPalette::ColorGroup group = enabled ? QPalette::Active : QPalette::Disabled;
    return mixed(palette.color(group, QPalette::Base), palette.color(group, QPalette::Text), kCheckBoxOutlineMix);
}

void ApplicationStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                     const QWidget *widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element != PE_IndicatorCheckBox && element != PE_IndicatorRadioButton && element != PE_FrameLineEdit)
        return;
    // The desktop's control, then its outline again in a colour that can be seen; a focus ring
    // keeps the style's own colour.
    if (hasFocusRing(*option))
        return;
    const QColor outline = checkBoxOutline(option->palette, option->state & State_Enabled);
    if (element == PE_IndicatorRadioButton) {
        drawOutline(*painter, QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5), outline, option->rect.width() / 2.0);
        return;
    }
    if (element == PE_FrameLineEdit) {
        drawOutline(*painter, QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5), outline, kFieldRadius);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(outline, 1));
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

void ApplicationStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                   const QWidget *widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (element != CE_PushButton || !button || !(button->features & QStyleOptionButton::Flat) || !hasFocusRing(*option))
        return;
    const Appearance appearance = PaletteAppearanceProvider::appearanceOf(option->palette);
    FocusRing::paint(*painter, QRectF(option->rect), AppRadius::radius4, option->palette.color(QPalette::Window),
                     asColor(ColorToken::actionPrimary).resolved(appearance), appearance);
}

void ApplicationStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                          const QWidget *widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if ((control != CC_ComboBox && control != CC_SpinBox) || hasFocusRing(*option))
        return;
    drawOutline(*painter, QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5),
                checkBoxOutline(option->palette, option->state & State_Enabled), kFieldRadius);
}

QSize ApplicationStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contentsSize,
                                         const QWidget *widget) const
{
    QSize size = QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
    if (type == CT_PushButton) {
        // Short labels get the style's minimum width; long ones would touch the frame.
        const int frame = proxy()->pixelMetric(PM_DefaultFrameWidth, option, widget);
        size.setWidth(std::max(size.width(), contentsSize.width() + 2 * (kPushButtonLabelPadding + frame)));
    }
    return size;
}

void setUpApplicationStyle()
{
    // QApplication owns the style it is given; the desktop's style becomes the proxy's base.
    QApplication::setStyle(new ApplicationStyle(nullptr));
    new ApplicationPalette(qApp);
}

} // namespace Lumora
