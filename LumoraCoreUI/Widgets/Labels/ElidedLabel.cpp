/*
 * Keeps the full text apart from the text QLabel shows, and works out the shown text again in
 * elide() whenever the text, the width or the font changes. The size hint is measured from the
 * full text, never from the cut one, so a label that has been cut still asks for its full width
 * and can grow back. Text should be set through setFullText, since the next elide() replaces
 * whatever setText put there.
 */
#include "LumoraCoreUI/Widgets/Labels/ElidedLabel.h"

#include "LumoraCoreUI/Painting/ViewExtensions.h"

#include <QEvent>
#include <QFontMetrics>

namespace Lumora {

namespace {

QFont emphasisedFont(QFont font)
{
    font.setBold(true);
    return font;
}

} // namespace

ElidedLabel::ElidedLabel(Qt::TextElideMode mode, QWidget *parent) : QLabel(parent), m_mode(mode)
{
    setWordWrap(false);
    // As wide as the text where there is room, down to an ellipsis where there is not.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void ElidedLabel::setFullText(const QString &text)
{
    setFullText(text, QString());
}

void ElidedLabel::setFullText(const QString &text, const QString &emphasised)
{
    m_full = text;
    // A piece that does not occur in the text is dropped, so m_emphasised is either empty or found
    // in m_full, as the searches in sizeHint and elide expect.
    m_emphasised = text.contains(emphasised) ? emphasised : QString();
    elide();
}

void ElidedLabel::setWholeText(const QString &whole)
{
    m_whole = whole;
    elide();
}

QSize ElidedLabel::sizeHint() const
{
    const qsizetype at = m_emphasised.isEmpty() ? -1 : m_full.indexOf(m_emphasised);
    // The three parts are measured and rounded up separately, just as elide() does. With parts of
    // 40, 60 and 20 the hint is 120, and elide() then leaves the piece 120 - 60 = 60, enough to
    // stay whole.
    const int width = at < 0 ? textWidthRoundedUp(m_full, font(), *this)
                             : textWidthRoundedUp(m_full.left(at), font(), *this) +
                                   textWidthRoundedUp(m_emphasised, emphasisedFont(font()), *this) +
                                   textWidthRoundedUp(m_full.mid(at + m_emphasised.size()), font(), *this);
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right() + 2 * margin(),
            fontMetrics().height() + margins.top() + margins.bottom() + 2 * margin()};
}

QSize ElidedLabel::minimumSizeHint() const
{
    // The width of a lone ellipsis, so a layout may shrink the label far below its text.
    return {fontMetrics().horizontalAdvance(QStringLiteral("\u2026")), sizeHint().height()};
}

void ElidedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        elide();
}

void ElidedLabel::elide()
{
    const bool wasElided = m_elided;
    const int room = std::max(0, contentsRect().width() - 2 * margin());
    const qsizetype at = m_emphasised.isEmpty() ? -1 : m_full.indexOf(m_emphasised);
    if (at < 0) {
        setTextFormat(Qt::PlainText);
        const QString shown = fontMetrics().elidedText(m_full, m_mode, room);
        m_elided = shown != m_full;
        setText(shown);
    } else {
        // The words around the piece keep their room; the piece takes what is left.
        const QString before = m_full.left(at);
        const QString after = m_full.mid(at + m_emphasised.size());
        const int around = textWidthRoundedUp(before, font(), *this) + textWidthRoundedUp(after, font(), *this);
        // Measured in the bold font it is drawn in. When the words around it already fill the
        // room, the piece is given 0, never a negative width.
        const QString piece =
            QFontMetrics(emphasisedFont(font())).elidedText(m_emphasised, m_mode, std::max(0, room - around));
        m_elided = piece != m_emphasised;
        setTextFormat(Qt::RichText);
        // Each part is escaped because the label now reads rich text; a < in a path would
        // otherwise be taken as a tag.
        setText(before.toHtmlEscaped() + QStringLiteral("<b>") + piece.toHtmlEscaped() + QStringLiteral("</b>") +
                after.toHtmlEscaped());
    }
    const QString &whole = m_whole.isEmpty() ? m_full : m_whole;
    setToolTip(plainToolTip(whole));
    setAccessibleName(m_elided ? whole : m_full);
    // Sent last, and only on a change, so a listener finds the text, tooltip and accessible name
    // already up to date.
    if (m_elided != wasElided)
        Q_EMIT elidedChanged(m_elided);
}

} // namespace Lumora
