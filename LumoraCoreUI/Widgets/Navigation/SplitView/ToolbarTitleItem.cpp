/*
 * Wraps one plain-text label as a toolbar item, so that the title can be read and replaced through
 * the item without touching the label.
 */
#include "LumoraCoreUI/Widgets/Navigation/SplitView/ToolbarTitleItem.h"

#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Navigation/SplitView/ToolbarItemIdentifier.h"

#include <QLabel>

namespace Lumora {

ToolbarTitleItem::ToolbarTitleItem(QObject *parent) : QWidgetAction(parent)
{
    setObjectName(ToolbarItemIdentifier::titleLabel());
    // This first call creates the label, and the action then owns it.
    setDefaultWidget(textField());
}

QString ToolbarTitleItem::stringValue() const
{
    return m_textField ? m_textField->text() : QString();
}

void ToolbarTitleItem::setStringValue(const QString &value)
{
    textField()->setText(value);
}

QLabel *ToolbarTitleItem::textField()
{
    // Created once and then reused, so changing the title updates the label already in the
    // toolbar.
    if (!m_textField) {
        m_textField = new QLabel;
        m_textField->setObjectName(ToolbarItemIdentifier::titleLabel());
        // Page titles are data, never markup.
        m_textField->setTextFormat(Qt::PlainText);
        m_textField->setFont(SystemFont::titleBarFont(fontPixelSize));
        m_textField->setAlignment(Qt::AlignCenter);
    }
    return m_textField;
}

} // namespace Lumora
