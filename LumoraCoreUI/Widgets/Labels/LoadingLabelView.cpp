/*
 * Places a spinner before a line of text and keeps the text in the tertiary colour of the current
 * appearance. The colour is applied once at construction and again on each appearanceChanged
 * signal. The string is held both here and in the label, so it should be changed through
 * setStringValue, which updates the two together.
 */
#include "LumoraCoreUI/Widgets/Labels/LoadingLabelView.h"

#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Progress/Spinner.h"
#include "LumoraResources/Assets/AppearanceProviding.h"

#include <QHBoxLayout>
#include <QLabel>

namespace Lumora {

LoadingLabelView::LoadingLabelView(QString text, std::shared_ptr<Platform::Clock> clock,
                                   AppearanceProviding *appearance, QWidget *parent)
    : QWidget(parent), m_stringValue(std::move(text)), m_appearance(appearance),
      m_progressIndicator(new Spinner(std::move(clock), Spinner::kSmall, this)), m_label(new QLabel(this))
{
    m_progressIndicator->setObjectName(QStringLiteral("progressIndicator"));
    m_label->setObjectName(QStringLiteral("label"));
    // The text is the caller's data, never markup.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setText(m_stringValue);
    m_label->setFont(SystemFont::Tokens::body());

    auto *stack = new QHBoxLayout(this);
    stack->setObjectName(QStringLiteral("stack"));
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(m_progressIndicator, 0, Qt::AlignVCenter);
    stack->addWidget(m_label, 1, Qt::AlignVCenter);

    applyTextColor();
    // The provider may be null; the text then keeps the light colour set just above.
    if (appearance)
        connect(appearance, &AppearanceProviding::appearanceChanged, this, &LoadingLabelView::applyTextColor);
}

void LoadingLabelView::setStringValue(QString text)
{
    m_stringValue = std::move(text);
    m_label->setText(m_stringValue);
}

void LoadingLabelView::applyTextColor()
{
    // m_appearance is a QPointer, so it reads as null once the provider is destroyed, and light is
    // used instead of a dangling pointer.
    const Appearance appearance = m_appearance ? m_appearance->appearance() : Appearance::light;
    // Starts from the label's own palette, so its other colour roles are kept.
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, asColor(ColorToken::textTertiary).resolved(appearance));
    m_label->setPalette(palette);
}

} // namespace Lumora
