/*
 * Shows a page title in a toolbar through one label, which textField() creates on first use and
 * the constructor hands over as the action's default widget.
 */
#include "LumoraCoreUI/UI/AppKit/SplitView/NSToolbarTitleItem.h"

#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/UI/AppKit/SplitView/ToolbarItemIdentifier.h"

#include <QLabel>

namespace Lumora {

NSToolbarTitleItem::NSToolbarTitleItem(QObject *parent) : QWidgetAction(parent)
{
    setObjectName(ToolbarItemIdentifier::titleLabel());
    // QWidgetAction takes ownership of its default widget, so the label needs no parent of its
    // own.
    setDefaultWidget(textField());
}

QString NSToolbarTitleItem::stringValue() const
{
    // A const method cannot create the label, so without one the title reads as empty.
    return m_textField ? m_textField->text() : QString();
}

void NSToolbarTitleItem::setStringValue(const QString &value)
{
    textField()->setText(value);
}

QLabel *NSToolbarTitleItem::textField()
{
    if (!m_textField) {
        m_textField = new QLabel;
        m_textField->setObjectName(ToolbarItemIdentifier::titleLabel());
        // Page titles are data, never markup.
        m_textField->setTextFormat(Qt::PlainText);
        m_textField->setFont(NSFont::titleBarFont(fontPixelSize));
        m_textField->setAlignment(Qt::AlignCenter);
    }
    return m_textField;
}

} // namespace Lumora
