#include "LumoraCoreUI/Painting/ApplicationStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>

namespace Lumora {

namespace {

// How far from the box towards the text an outline goes: enough for 3:1 on Fusion's light and
// dark boxes, and on the desktops' usual ones.
constexpr qreal kCheckBoxOutlineMix = 0.6;

QColor mixed(const QColor &from, const QColor &to, qreal amount)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * amount),
                            float(from.greenF() + (to.greenF() - from.greenF()) * amount),
                            float(from.blueF() + (to.blueF() - from.blueF()) * amount));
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
    if (element != PE_IndicatorCheckBox)
        return;
    // The desktop's box, then its outline again in a colour that can be seen; a focus ring keeps
    // the style's own colour.
    if ((option->state & State_HasFocus) && (option->state & State_KeyboardFocusChange))
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(checkBoxOutline(option->palette, option->state & State_Enabled), 1));
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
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
}

} // namespace Lumora
