/*
 * Splits a row's rectangle into icon, label and badge by plain arithmetic, clamping the label's
 * width at zero in narrow rows.
 */
#include "LumoraCoreUI/Widgets/Sidebar/SidebarCellLayout.h"

#include <algorithm>

namespace Lumora {

SidebarCellLayout SidebarCellLayout::compute(const QRect &cell, bool showsBadge)
{
    SidebarCellLayout layout;
    layout.icon = QRect(cell.x() + leadingMargin, cell.y() + (cell.height() - iconSize) / 2, iconSize, iconSize);
    const int labelLeft = layout.icon.x() + iconSize + iconSpacing;
    layout.label =
        QRect(labelLeft, cell.y(), std::max(0, cell.x() + cell.width() - trailingMargin - labelLeft), cell.height());
    if (!showsBadge)
        return layout;
    // An 8 px circle 4 px from the right edge, vertically centred.
    layout.badge = QRect(cell.x() + cell.width() - badgeSize - badgeTrailingMargin,
                         cell.y() + (cell.height() - badgeSize) / 2, badgeSize, badgeSize);
    // In a 200 px wide row at x 0 the label starts at 34 and is 162 wide; the badge starts at 188,
    // so the label shrinks to 146.
    if (layout.label.x() + layout.label.width() > layout.badge.x())
        layout.label.setWidth(std::max(0, layout.badge.x() - badgeSpacing - layout.label.x()));
    return layout;
}

} // namespace Lumora
