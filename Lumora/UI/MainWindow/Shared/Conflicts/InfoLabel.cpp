/*
 * Builds one label and value row from two redactable labels, styled once in the constructor and
 * redacted together afterwards.
 */
#include "Lumora/UI/MainWindow/Shared/Conflicts/InfoLabel.h"

#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Labels/RedactedPlaceholder.h"

#include <QHBoxLayout>

namespace Lumora {

InfoLabel::InfoLabel(const QString &label, const QString &value, QWidget *parent)
    : QWidget(parent), m_label(new RedactableLabel(this)), m_value(new RedactableLabel(this))
{
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setText(label);
    m_label->setFont(Font::Tokens::subheadline());
    setForeground(m_label, ColorToken::textTertiary);
    m_value->setObjectName(QStringLiteral("value"));
    m_value->setTextFormat(Qt::PlainText);
    m_value->setText(value);
    m_value->setFont(Font::Tokens::subheadlineEmphasized());
    m_value->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    // A screen reader gets the label's words as the value's name and the value as its description,
    // so the value makes sense without the label beside it.
    m_value->setAccessibleName(label);
    m_value->setAccessibleDescription(value);
    setForeground(m_value, ColorToken::textPrimary);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_label, 0, Qt::AlignVCenter);
    // Stretch 1 against the label's 0 hands the spare width to the value, which lets its trailing
    // alignment reach the row's edge.
    row->addWidget(m_value, 1, Qt::AlignVCenter);
}

void InfoLabel::setRedacted(bool redacted)
{
    m_label->setRedacted(redacted);
    m_value->setRedacted(redacted);
}

} // namespace Lumora
