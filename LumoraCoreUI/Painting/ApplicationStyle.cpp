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

QPalette fusionPalette(Appearance appearance)
{
    // Built the way Qt builds Fusion's palette, dark colours included.
    const bool dark = appearance == Appearance::dark;
    const QColor windowText = dark ? QColor(240, 240, 240) : QColor(Qt::black);
    const QColor background = dark ? QColor(50, 50, 50) : QColor(239, 239, 239);
    const QColor light = background.lighter(150);
    const QColor mid = background.darker(130);
    const QColor midLight = mid.lighter(110);
    const QColor base = dark ? background.darker(140) : QColor(Qt::white);
    const QColor disabledBase(background);
    const QColor darkColour = background.darker(150);
    const QColor darkDisabled = QColor(209, 209, 209).darker(110);
    const QColor text = dark ? windowText : QColor(Qt::black);
    const QColor highlight(48, 140, 198);
    const QColor highlightedText = dark ? windowText : QColor(Qt::white);
    const QColor disabledText = dark ? QColor(130, 130, 130) : QColor(190, 190, 190);
    const QColor shadow = darkColour.darker(135);
    const QColor disabledShadow = shadow.lighter(150);
    const QColor disabledHighlight(145, 145, 145);
    QColor placeholder = text;
    placeholder.setAlpha(128);

    QPalette palette(windowText, background, light, darkColour, mid, text, base);
    palette.setBrush(QPalette::Midlight, midLight);
    palette.setBrush(QPalette::Button, background);
    palette.setBrush(QPalette::Shadow, shadow);
    palette.setBrush(QPalette::HighlightedText, highlightedText);
    palette.setBrush(QPalette::Disabled, QPalette::Text, disabledText);
    palette.setBrush(QPalette::Disabled, QPalette::WindowText, disabledText);
    palette.setBrush(QPalette::Disabled, QPalette::ButtonText, disabledText);
    palette.setBrush(QPalette::Disabled, QPalette::Base, disabledBase);
    palette.setBrush(QPalette::Disabled, QPalette::Dark, darkDisabled);
    palette.setBrush(QPalette::Disabled, QPalette::Shadow, disabledShadow);
    palette.setBrush(QPalette::Active, QPalette::Highlight, highlight);
    palette.setBrush(QPalette::Inactive, QPalette::Highlight, highlight);
    palette.setBrush(QPalette::Disabled, QPalette::Highlight, disabledHighlight);
    palette.setBrush(QPalette::PlaceholderText, placeholder);
    if (dark) {
        // Qt's blue links are for light windows; dark desktops give lighter ones.
        palette.setBrush(QPalette::Link, highlight.lighter(150));
        palette.setBrush(QPalette::LinkVisited, highlight.lighter(150));
    }
    return palette;
}

} // namespace Lumora
