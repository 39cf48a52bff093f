#pragma once

#include <Qt>

namespace Lumora {

// The roles sidebar models answer beside the display text and the decoration icon.
struct SidebarItemRole {
    SidebarItemRole() = delete;

    // bool, only for rows holding a ClickableItem: whether a press runs an action.
    static constexpr int isClickable = Qt::UserRole + 1;
    // bool: drawn in the normal colours (true) or dimmed as unavailable.
    static constexpr int isEnabled = Qt::UserRole + 2;
    // bool: whether the row shows its small circular badge.
    static constexpr int showsBadge = Qt::UserRole + 3;
    // bool: whether the row is a page that can be selected.
    static constexpr int canBeSelected = Qt::UserRole + 4;
    // QString: the row's object name, as a widget's would be; invalid when the row has none.
    static constexpr int objectName = Qt::UserRole + 5;
};

} // namespace Lumora
