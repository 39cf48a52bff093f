#pragma once

#include "LumoraCoreUI/Widgets/Lists/KeyedListModel.h"
#include "LumoraCoreUI/Widgets/Sidebar/SidebarItem.h"

namespace Lumora {

// One sidebar row: the item with whether it is available and whether it shows its badge, and
// the name tests and accessibility tools find the row by (none when empty).
struct SidebarRow {
    SidebarItem item;
    bool enabled = true;
    bool showsBadge = false;
    QString objectName;

    friend bool operator==(const SidebarRow &, const SidebarRow &) = default;
};

// The rows of a sidebar, keyed by item: a new list announces only the rows that moved, came,
// went or changed their state.
class SidebarListModel final : public KeyedListModel<SidebarRow, SidebarItem> {
    Q_OBJECT

public:
    using KeyedListModel::KeyedListModel;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

protected:
    SidebarItem keyOf(const SidebarRow &row) const override { return row.item; }
};

} // namespace Lumora
