/*
 * Paints one sidebar row from the model's roles and the view's style option. paint() works in
 * layers, each drawn over the last: selection highlight, keyboard focus ring, tinted icon, elided
 * title, then badge. SidebarCellLayout supplies the rectangles, and one foreground colour serves
 * both icon and title. Palette colours come from the option, while token colours are resolved
 * against the appearance asked for at paint time.
 */
#include "LumoraCoreUI/Widgets/Sidebar/SidebarTableCellView.h"

#include "LumoraCoreUI/Painting/FocusRing.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Widgets/Sidebar/SidebarCellLayout.h"
#include "LumoraCoreUI/Widgets/Sidebar/SidebarItemRole.h"
#include "LumoraResources/Assets/AppearanceProviding.h"

#include <QPainter>
#include <QPainterPath>

namespace Lumora {

// The appearance source is shared with other holders and must not be null, since painting
// dereferences it without a check.
SidebarTableCellView::SidebarTableCellView(std::shared_ptr<const AppearanceProviding> appearance, QObject *parent)
    : QStyledItemDelegate(parent), m_appearance(std::move(appearance))
{
}

bool SidebarTableCellView::isEmphasized(const QStyleOptionViewItem &option)
{
    return option.state.testFlag(QStyle::State_Selected) && option.state.testFlag(QStyle::State_Active);
}

QColor SidebarTableCellView::badgeColor(const QStyleOptionViewItem &option) const
{
    // White applies only to a selected row in an active window; a selected row in an inactive one
    // keeps the accent badge.
    if (isEmphasized(option))
        return Qt::white;
    return asNSColor(ColorToken::accentPrimary).resolved(m_appearance->appearance());
}

QColor SidebarTableCellView::foregroundColor(const QStyleOptionViewItem &option, bool enabled) const
{
    // Unavailability wins over selection, so a disabled row keeps its dimmed colour even on the
    // highlight.
    if (!enabled)
        return asNSColor(ColorToken::actionDisabledDimQuaternary).resolved(m_appearance->appearance());
    const QPalette::ColorGroup group =
        option.state.testFlag(QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
    return option.palette.color(group, option.state.testFlag(QStyle::State_Selected) ? QPalette::HighlightedText
                                                                                     : QPalette::Text);
}

void SidebarTableCellView::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The selection is a rounded highlight, as the platform's source lists draw it; icon and
    // text are drawn over it in the row's colours.
    if (option.state.testFlag(QStyle::State_Selected)) {
        const QPalette::ColorGroup group =
            option.state.testFlag(QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
        QPainterPath highlight;
        highlight.addRoundedRect(QRectF(option.rect), SidebarCellLayout::selectionRadius,
                                 SidebarCellLayout::selectionRadius);
        // Saving the painter keeps antialiasing from leaking into whatever is drawn next.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->fillPath(highlight, option.palette.color(group, QPalette::Highlight));
        painter->restore();
    }

    // The second flag limits the ring to focus moved by keyboard; a row focused by a mouse click
    // gets none.
    if (option.state.testFlag(QStyle::State_HasFocus) && option.state.testFlag(QStyle::State_KeyboardFocusChange)) {
        // On the selection the ring takes the selected text's colour; elsewhere the accent, on
        // the sidebar's own background.
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        const QPalette::ColorGroup group =
            option.state.testFlag(QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
        const Appearance appearance = m_appearance->appearance();
        FocusRing::paint(*painter, QRectF(option.rect), SidebarCellLayout::selectionRadius,
                         option.palette.color(group, selected ? QPalette::Highlight : QPalette::Base),
                         selected ? option.palette.color(group, QPalette::HighlightedText)
                                  : asColor(ColorToken::actionPrimary).resolved(appearance),
                         appearance);
    }

    const QVariant enabledValue = index.data(SidebarItemRole::isEnabled);
    // A model that doesn't answer the role counts as enabled; toBool() alone would turn the
    // missing value into false and dim the row. The badge below relies on that same false to stay
    // hidden by default.
    const bool enabled = !enabledValue.isValid() || enabledValue.toBool();
    const bool showsBadge = index.data(SidebarItemRole::showsBadge).toBool();
    const SidebarCellLayout layout = SidebarCellLayout::compute(option.rect, showsBadge);
    const QColor foreground = foregroundColor(option, enabled);

    painter->save();
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    // The layout is in logical pixels, so the device's ratio goes along with the icon's size; a
    // painter without a device falls back to 1.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QPixmap pixmap = tintedPixmap(icon, layout.icon.size(), foreground, ratio);
    if (!pixmap.isNull())
        painter->drawPixmap(layout.icon, pixmap);

    const QString title = index.data(Qt::DisplayRole).toString();
    // Set before drawing so that the text uses the font that the option's metrics measure for
    // eliding.
    painter->setFont(option.font);
    painter->setPen(foreground);
    // The label's width already leaves room for the badge, so a long title ends in an ellipsis
    // before reaching it.
    const QString elided = option.fontMetrics.elidedText(title, Qt::ElideRight, layout.label.width());
    painter->drawText(layout.label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, elided);

    if (showsBadge) {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(badgeColor(option));
        painter->drawEllipse(layout.badge);
    }
    painter->restore();
}

QSize SidebarTableCellView::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QSize base = QStyledItemDelegate::sizeHint(option, index);
    // Only the width depends on the content; the fixed height keeps rows even whatever the font or
    // icon.
    return {base.width(), rowHeight};
}

} // namespace Lumora
