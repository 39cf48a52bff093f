#pragma once

#include <QStyledItemDelegate>

namespace Lumora {

// A row's checkbox, or a spinner while its state is pending. Reports a click on the box of an
// enabled row; the outline decides what it does.
class FileTreeCheckboxDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit FileTreeCheckboxDelegate(QObject *parent);

    // The 16 × 16 box centred in a cell.
    static QRect indicatorRect(const QRect &cell);
    static void paintIndicator(QPainter &painter, const QRect &box, Qt::CheckState state, bool enabled,
                               const QWidget *widget);

    void setSpinnerPhase(qreal phase) { m_phase = phase; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

Q_SIGNALS:
    void toggled(const QModelIndex &index);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    qreal m_phase = 0;
};

} // namespace Lumora
