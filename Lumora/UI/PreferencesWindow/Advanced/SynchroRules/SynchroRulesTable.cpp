/*
 * Sets up a read-only table view whose height follows its model. Inserted rows, removed rows and a
 * model reset all lead to fitToRows, which fixes the height that sizeHint computes.
 */
#include "Lumora/UI/PreferencesWindow/Advanced/SynchroRules/SynchroRulesTable.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

namespace Lumora {

SynchroRulesTable::SynchroRulesTable(QAbstractItemModel *model, QWidget *parent) : QTableView(parent)
{
    setModel(model);
    setItemDelegate(new QStyledItemDelegate(this));
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setShowGrid(false);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(model, signal, this, &SynchroRulesTable::fitToRows);
    connect(model, &QAbstractItemModel::modelReset, this, &SynchroRulesTable::fitToRows);
    fitToRows();
}

// Later calls override earlier ones: with three columns, selection 0 and stretched 1, column 0 is
// fixed at 24, column 1 stretches and column 2 fits its contents. A negative selection column
// means there is none.
void SynchroRulesTable::setColumnRoles(int selectionColumn, int stretchedColumn)
{
    QHeaderView *header = horizontalHeader();
    for (int column = 0; column < model()->columnCount(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    if (selectionColumn >= 0) {
        header->setSectionResizeMode(selectionColumn, QHeaderView::Fixed);
        header->resizeSection(selectionColumn, kSelectionColumnWidth);
    }
    header->setSectionResizeMode(stretchedColumn, QHeaderView::Stretch);
}

// Counts each row at the vertical header's default size: a header of 28, five rows of 30 and a
// frame of 1 give 28 + 150 + 2 = 180. An empty model still leaves room for the header.
QSize SynchroRulesTable::sizeHint() const
{
    const int rows = model()->rowCount();
    const int height =
        horizontalHeader()->sizeHint().height() + rows * verticalHeader()->defaultSectionSize() + 2 * frameWidth();
    return {QTableView::sizeHint().width(), height};
}

void SynchroRulesTable::fitToRows()
{
    setFixedHeight(sizeHint().height());
}

} // namespace Lumora
