#pragma once

#include <QPersistentModelIndex>
#include <QTreeView>

namespace Lumora {

class ClickableOutlineViewDelegate;

// A sidebar outline that turns a press on a clickable row (the model's
// SidebarItemRole::isClickable) into a click callback, dimming the row while the button is held.
// Only presses in the active window count; the row is restored when every press ends, by its
// release or cut short (the window deactivated, the outline hidden).
class ClickableOutlineView : public QTreeView {
    Q_OBJECT

public:
    static constexpr qreal dimmedAlpha = 0.5;

    explicit ClickableOutlineView(QWidget *parent = nullptr);

    // Not owned; null: presses on clickable rows still dim them, but nobody is told.
    void setClickDelegate(ClickableOutlineViewDelegate *delegate) { m_clickDelegate = delegate; }
    ClickableOutlineViewDelegate *clickDelegate() const { return m_clickDelegate; }

    // The opacity the row of `index` is drawn with.
    qreal rowAlpha(const QModelIndex &index) const;

Q_SIGNALS:
    void rowAlphaChanged(const QModelIndex &index, qreal alpha);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    // The row under the press when it holds a clickable item, else an invalid index.
    QModelIndex clickableRowAt(const QMouseEvent &event) const;
    void handleClick(const QMouseEvent &event);
    void restoreRow(const QMouseEvent &event);
    void endPress();
    void setRowAlpha(const QModelIndex &index, qreal alpha);

    ClickableOutlineViewDelegate *m_clickDelegate = nullptr;
    QPersistentModelIndex m_dimmedRow;
    // The clickable row under the press being held.
    QPersistentModelIndex m_pressedRow;
};

} // namespace Lumora
