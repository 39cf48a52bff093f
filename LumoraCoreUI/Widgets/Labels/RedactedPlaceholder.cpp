#include "LumoraCoreUI/Widgets/Labels/RedactedPlaceholder.h"
#include "LumoraCoreUI/Tokens/AppRadius.h"

#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>
#include <QTextLayout>

namespace Lumora {

namespace {
constexpr qreal kPlaceholderOpacity = 0.18;
constexpr qreal kBarRadius = AppRadius::radius4;
// Bars are a little shorter than a line, so two lines stay apart.
constexpr qreal kBarHeightRatio = 0.7;
} // namespace

QColor RedactedPlaceholder::color(Appearance appearance)
{
    QColor grey = asColor(ColorToken::textPrimary).resolved(appearance);
    grey.setAlphaF(kPlaceholderOpacity);
    return grey;
}

void RedactedPlaceholder::paintText(QPainter &painter, const QRect &rect, const QFont &font, const QString &text,
                                    Qt::Alignment alignment, bool wordWrap, Appearance appearance)
{
    // QTextLayout does not break lines at a newline character, but it does at a line separator.
    QTextLayout layout(QString(text).replace(u'\n', QChar::LineSeparator), font);
    QTextOption option;
    option.setWrapMode(wordWrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    QList<QRectF> bars;
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(rect.width());
        line.setPosition(QPointF(0, height));
        // Without wrapping a line can be wider than the rectangle, so its bar is cut to the
        // rectangle's width.
        const qreal width = std::min<qreal>(line.naturalTextWidth(), rect.width());
        bars.append(
            QRectF(0, height + line.height() * (1 - kBarHeightRatio) / 2, width, line.height() * kBarHeightRatio));
        height += line.height();
    }
    layout.endLayout();

    // Vertical alignment needs the total height, so it has to wait until the lines are laid out:
    // 40 of text in a rectangle of 60 moves down by 10.
    qreal top = rect.top();
    if (alignment & Qt::AlignVCenter)
        top += (rect.height() - height) / 2;
    else if (alignment & Qt::AlignBottom)
        top += rect.height() - height;
    // The painter belongs to the caller, so its pen, brush and render hints are put back
    // afterwards.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color(appearance));
    for (QRectF bar : bars) {
        qreal left = rect.left();
        if (alignment & Qt::AlignHCenter)
            left += (rect.width() - bar.width()) / 2;
        else if (alignment & Qt::AlignRight)
            left += rect.width() - bar.width();
        bar.translate(left, top);
        painter.drawRoundedRect(bar, kBarRadius, kBarRadius);
    }
    painter.restore();
}

void RedactedPlaceholder::paintImage(QPainter &painter, const QRect &rect, const QIcon &icon, Appearance appearance)
{
    // A painter that is not active has no device; the ratio then falls back to 1.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    painter.drawPixmap(rect, tintedPixmap(icon, rect.size(), color(appearance), ratio));
}

RedactableLabel::RedactableLabel(QWidget *parent) : QLabel(parent)
{
}

void RedactableLabel::setRedacted(bool redacted)
{
    // Setting the same state again changes nothing and causes no repaint.
    if (m_redacted == redacted)
        return;
    m_redacted = redacted;
    // A placeholder is not content: it is neither read out nor selectable.
    setAccessibleDescription(redacted ? QStringLiteral("placeholder") : QString());
    update();
}

void RedactableLabel::paintEvent(QPaintEvent *event)
{
    if (!m_redacted) {
        QLabel::paintEvent(event);
        return;
    }
    QString plain = text();
    // Markup is turned into plain text first, or the tags would be measured as words and make the
    // bars too long. Auto text is tested with Qt's own guess at whether it is rich.
    if (textFormat() == Qt::RichText || (textFormat() == Qt::AutoText && Qt::mightBeRichText(plain))) {
        QTextDocument document;
        document.setHtml(plain);
        plain = document.toPlainText();
    }
    QPainter painter(this);
    // The contents rectangle less the label's margin, so the bars sit inside the same margins as
    // the text.
    RedactedPlaceholder::paintText(
        painter, contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin())), font(), plain,
        alignment(), wordWrap(), PaletteAppearanceProvider::appearanceOf(palette()));
}

} // namespace Lumora
