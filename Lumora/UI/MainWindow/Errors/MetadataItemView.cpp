/*
 * Lays out a label and its value on one row and names both for accessibility; a label "Path" is
 * shown and announced as "Path:".
 */
#include "Lumora/UI/MainWindow/Errors/MetadataItemView.h"

#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"

#include <QHBoxLayout>
#include <QLabel>

namespace Lumora {

MetadataItemView::MetadataItemView(const QString &label, const QString &value, QWidget *parent)
    : QWidget(parent), m_label(plainLabel(label + u':', Font::Tokens::subheadline(), this)),
      m_value(plainLabel(value, Font::Tokens::subheadline(), this))
{
    m_label->setObjectName(QStringLiteral("label"));
    m_value->setObjectName(QStringLiteral("value"));
    m_label->setAccessibleName(m_label->text());
    m_value->setAccessibleName(value);
    // Lets the user select the value with the mouse to copy it; the label keeps the default
    // behaviour.
    m_value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setForeground(m_label, ColorToken::textSecondary);
    setForeground(m_value, ColorToken::textPrimary);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_label);
    // The stretch of 1 gives the spare width to the value, so the label stays next to it.
    row->addWidget(m_value, 1);
}

} // namespace Lumora
