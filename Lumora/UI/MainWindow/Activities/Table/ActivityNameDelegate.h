#pragma once

#include <QStyledItemDelegate>

namespace Lumora {

// The Name column: the item's file-type icon, its name and, under it, the detail line (the
// instruction's label in the callout font and when it happened, both in the tertiary colour).
class ActivityNameDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kIconSide = 16;

    explicit ActivityNameDelegate(QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace Lumora
