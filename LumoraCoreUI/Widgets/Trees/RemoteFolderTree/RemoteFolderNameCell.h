#pragma once

#include "LumoraCoreUI/Tokens/AppPadding.h"
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

namespace Lumora {

// A folder row of the remote folder picker: the folder icon, the name elided in the middle,
// and a create-folder button shown only while the pointer is over an enabled row. The outline
// tracks the pointer and hit-tests the button; a row replaced under the pointer starts hidden
// until the pointer moves over it again. Loading placeholders and the row being named are
// drawn here too (a shimmer bar; the icon beside the name field).
class RemoteFolderNameCell : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kIconSide = 16;
    static constexpr int kButtonSide = 16;
    // Between the name and the button, whether the button shows or not.
    static constexpr int kNameToButtonGap = AppPadding::padding4;

    struct Layout {
        QRect icon;
        QRect name;
        QRect createButton;
    };
    static Layout layout(const QRect &row);

    explicit RemoteFolderNameCell(QObject *parent);

    // The row under the pointer, or none.
    void setHoveredRow(const QModelIndex &index);
    QModelIndex hoveredRow() const { return m_hoveredRow; }
    // Shown only on the hovered row, and only when its folder is enabled.
    bool showsCreateButton(const QModelIndex &index) const;

    // The name as drawn in a row of that width.
    static QString elidedName(const QString &name, const QFontMetrics &metrics, const QRect &row);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QPersistentModelIndex m_hoveredRow;
};

} // namespace Lumora
