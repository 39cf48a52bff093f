#pragma once

#include <QRect>

namespace Lumora {

// Where a sidebar row puts its icon, its label and its badge.
struct SidebarCellLayout {
    static constexpr int iconSize = 20;
    static constexpr int badgeSize = 8;
    static constexpr int badgeTrailingMargin = 4;
    // Between the label's end and the badge.
    static constexpr int badgeSpacing = 8;
    // With the view's own inset, the icons line up with the sidebar's logo and picker.
    static constexpr int leadingMargin = 8;
    static constexpr int iconSpacing = 6;
    static constexpr int trailingMargin = 4;
    // The selection's rounded corners, as the platform draws a selected source-list row.
    static constexpr qreal selectionRadius = 6;
    // How far a sidebar's rows sit in from its edges, so that the rounded selection is inset the
    // same in every window's sidebar.
    static constexpr int rowsInset = 8;

    QRect icon;
    QRect label;
    // Empty without a badge.
    QRect badge;

    // Computed from the row's rectangle alone, so that laying a row out again never moves
    // anything: the label ends `badgeSpacing` before the badge, whatever it measured before.
    static SidebarCellLayout compute(const QRect &cell, bool showsBadge);
};

} // namespace Lumora
