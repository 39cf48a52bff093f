#include "LumoraCoreUI/Widgets/Buttons/ElidedButton.h"

#include "LumoraCoreUI/Painting/ViewExtensions.h"

#include <QEvent>
#include <QStyleOptionButton>

#include <algorithm>

namespace Lumora {

namespace {
const QString kEllipsis(QChar(0x2026));
} // namespace

ElidedButton::ElidedButton(Qt::TextElideMode mode, QWidget *parent) : QPushButton(parent), m_mode(mode)
{
    // As wide as the text where there is room, down to an ellipsis where there is not.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ElidedButton::setFullText(const QString &text)
{
    m_full = text;
    setAccessibleName(text);
    setToolTip(plainToolTip(text));
    updateGeometry();
    elide();
}

QSize ElidedButton::sizeHint() const
{
    return sizeFor(m_full);
}

QSize ElidedButton::minimumSizeHint() const
{
    return sizeFor(kEllipsis);
}

QSize ElidedButton::sizeFor(const QString &text) const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = text;
    const QSize content(textWidthRoundedUp(text, font(), *this), fontMetrics().height());
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, content, this);
}

void ElidedButton::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    elide();
}

void ElidedButton::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        elide();
}

void ElidedButton::elide()
{
    // The room for the text: the button less what the style puts around it.
    const int around = sizeHint().width() - textWidthRoundedUp(m_full, font(), *this);
    setText(fontMetrics().elidedText(m_full, m_mode, std::max(0, width() - around)));
}

} // namespace Lumora
