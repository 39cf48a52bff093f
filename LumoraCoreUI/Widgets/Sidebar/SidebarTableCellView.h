#pragma once

#include <QStyledItemDelegate>

#include <memory>

namespace Lumora {

class AppearanceProviding;

// Draws a sidebar row: its icon (20 px, tinted like the text), its title on one line elided
// at the end, and, when the row shows it, a small circular badge at the right edge. Rows that
// are not enabled draw icon and text in the disabled token colour. The badge is white on a
// selected row of the active window, in the accent colour otherwise.
class SidebarTableCellView final : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int rowHeight = 28;

    explicit SidebarTableCellView(std::shared_ptr<const AppearanceProviding> appearance, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Whether the row is drawn with emphasis: selected, in the active window.
    static bool isEmphasized(const QStyleOptionViewItem &option);
    QColor badgeColor(const QStyleOptionViewItem &option) const;
    // The colour of the row's text and icon.
    QColor foregroundColor(const QStyleOptionViewItem &option, bool enabled) const;

private:
    std::shared_ptr<const AppearanceProviding> m_appearance;
};

} // namespace Lumora
