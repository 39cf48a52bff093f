/*
 * Translates sidebar rows into what Qt's views ask for. data() answers the display roles and the
 * sidebar's own roles from the same row, while flags() decides what the view lets the user do with
 * it. The two treat availability separately, so a row's look and its behaviour can differ.
 */
#include "LumoraCoreUI/Widgets/Sidebar/SidebarListModel.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"

#include "LumoraCoreUI/Widgets/Sidebar/SidebarItemRole.h"

namespace Lumora {

QVariant SidebarListModel::data(const QModelIndex &index, int role) const
{
    // Stops foreign, stale or nested indexes before row() is asked for a row that may not exist.
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const SidebarRow &sidebarRow = row(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return sidebarRow.item.title();
    case Qt::ToolTipRole:
        return plainToolTip(sidebarRow.item.title());
    case Qt::DecorationRole:
        return sidebarRow.item.icon().image();
    case SidebarItemRole::isClickable:
        return sidebarRow.item.isClickable();
    case SidebarItemRole::isEnabled:
        return sidebarRow.enabled;
    case SidebarItemRole::showsBadge:
        return sidebarRow.showsBadge;
    case SidebarItemRole::canBeSelected:
        return sidebarRow.item.canBeSelected();
    case SidebarItemRole::objectName:
        // An invalid variant lets a reader tell a row without a name from a named one.
        return sidebarRow.objectName.isEmpty() ? QVariant() : QVariant(sidebarRow.objectName);
    default:
        return {};
    }
}

Qt::ItemFlags SidebarListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return Qt::NoItemFlags;
    // Action rows are pressed, never selected, and stay pressable; an unavailable page can be
    // neither selected nor reached with the keyboard.
    const SidebarRow &sidebarRow = row(index.row());
    // Tested before availability: an action row with enabled false still reports false for
    // isEnabled, yet keeps its enabled flag.
    if (!sidebarRow.item.canBeSelected())
        return Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    if (!sidebarRow.enabled)
        return Qt::ItemNeverHasChildren;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

} // namespace Lumora
