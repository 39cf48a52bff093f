/*
 * Packs several actions into one toolbar item by building a row of tool buttons, one per action,
 * whenever a container asks for a widget. The actions live in the group and the buttons only
 * mirror them.
 */
#include "LumoraCoreUI/Widgets/Navigation/SplitView/ToolbarItemGroup.h"

#include <QHBoxLayout>
#include <QToolBar>
#include <QToolButton>

namespace Lumora {

ToolbarItemGroup::ToolbarItemGroup(const QString &identifier, QList<QAction *> subitems, QObject *parent)
    : QWidgetAction(parent), m_subitems(std::move(subitems))
{
    setObjectName(identifier);
    // The group takes ownership, so the subitems live as long as it does.
    for (QAction *subitem : m_subitems)
        subitem->setParent(this);
}

QAction *ToolbarItemGroup::subitem(const QString &identifier) const
{
    for (QAction *item : m_subitems)
        if (item->objectName() == identifier)
            return item;
    return nullptr;
}

QWidget *ToolbarItemGroup::createWidget(QWidget *parent)
{
    auto *group = new QWidget(parent);
    group->setObjectName(objectName());
    auto *layout = new QHBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Null when the container is not a toolbar; the buttons then keep Qt's default icon size and
    // style.
    const auto *toolbar = qobject_cast<QToolBar *>(parent);
    for (QAction *item : m_subitems) {
        auto *button = new QToolButton(group);
        button->setObjectName(item->objectName());
        // The default action supplies the icon, text and enabled state, and a click triggers it.
        button->setDefaultAction(item);
        button->setAutoRaise(true);
        if (toolbar) {
            button->setIconSize(toolbar->iconSize());
            button->setToolButtonStyle(toolbar->toolButtonStyle());
        }
        layout->addWidget(button);
    }
    return group;
}

} // namespace Lumora
