#pragma once

#include <QStyledItemDelegate>

namespace Lumora {

// Paints a results-list row as the result row looks, padded 8 points on each side; the hovered
// and the current row get the row's plate.
class SearchResultDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int horizontalPadding = 8;

    explicit SearchResultDelegate(QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace Lumora
