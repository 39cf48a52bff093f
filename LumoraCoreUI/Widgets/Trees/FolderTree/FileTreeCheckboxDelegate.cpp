/*
 * Draws the checkbox cell of a folder tree row and turns mouse releases on the box into a signal.
 * Painting and hit testing both take their rectangle from indicatorRect, so the clickable area is
 * what is drawn; the header view uses the same static helpers. The delegate reads state and
 * pending flag from the model and never writes them back, so the box changes only when the model
 * does.
 */
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeCheckboxDelegate.h"

#include "LumoraCoreUI/Widgets/Progress/SpinnerPainter.h"
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeModel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace Lumora {

FileTreeCheckboxDelegate::FileTreeCheckboxDelegate(QObject *parent) : QStyledItemDelegate(parent)
{
}

// For a 28 × 20 cell at the origin the centre is (13, 9), and the box covers x 6 to 21 and y 2 to
// 17.
QRect FileTreeCheckboxDelegate::indicatorRect(const QRect &cell)
{
    QRect box(0, 0, 16, 16);
    box.moveCenter(cell.center());
    return box;
}

void FileTreeCheckboxDelegate::paintIndicator(QPainter &painter, const QRect &box, Qt::CheckState state, bool enabled,
                                              const QWidget *widget)
{
    QStyleOptionButton option;
    option.rect = box;
    option.state = enabled ? QStyle::State_Enabled : QStyle::State_None;
    option.state |= state == Qt::Checked            ? QStyle::State_On
                    : state == Qt::PartiallyChecked ? QStyle::State_NoChange
                                                    : QStyle::State_Off;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, widget);
}

void FileTreeCheckboxDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    // The loading placeholder has no checkbox, so its cell stays blank.
    const FileTreeNode *node = FileTreeModel::nodeAt(index);
    if (!node || node->isPlaceholder())
        return;
    const QRect box = indicatorRect(option.rect);
    if (index.data(FileTreeModel::PendingRole).toBool()) {
        paintSpinner(*painter, box, m_phase, option.palette.color(QPalette::Text));
        return;
    }
    const auto state = Qt::CheckState(index.data(Qt::CheckStateRole).toInt());
    paintIndicator(*painter, box, state, node->item().isEnabled(), option.widget);
}

QSize FileTreeCheckboxDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The minimum leaves the 16 px box a margin of 6 px at each side and 2 px above and below.
    return QStyledItemDelegate::sizeHint(option, index).expandedTo(QSize(28, 20));
}

bool FileTreeCheckboxDelegate::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                                           const QModelIndex &index)
{
    if (event->type() != QEvent::MouseButtonRelease && event->type() != QEvent::MouseButtonDblClick)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton || !indicatorRect(option.rect).contains(mouse->position().toPoint()))
        return false;
    // A click on the box of a disabled or pending row is consumed without a signal, so the view
    // does not treat it as an ordinary click on the row.
    const FileTreeNode *node = FileTreeModel::nodeAt(index);
    if (!node || node->isPlaceholder() || !node->item().isEnabled() || index.data(FileTreeModel::PendingRole).toBool())
        return true;
    // A double click event is swallowed as well, but only a release reports a toggle.
    if (event->type() == QEvent::MouseButtonRelease)
        Q_EMIT toggled(index);
    return true;
}

} // namespace Lumora
