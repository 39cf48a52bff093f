#pragma once

#include "LumoraCoreUI/Widgets/Lists/KeyedModel.h"
#include "LumoraCoreUI/Widgets/Lists/KeyedTableColumn.h"

#include <QVariant>

namespace Lumora {

// A table of keyed rows (see KeyedModel): whole rows come, go and move as the keyed diff says,
// and a changed row's dataChanged covers that row's columns only. The columns are fixed when the
// table is made; the header shows their titles. Sorting by a sortable column reorders the rows
// under one layout change, and every later publication is shown in that order (rows the sort
// holds equal keep the order of the publication); sort(-1) goes back to the publication's order
// with the next one. Subclasses give the key of a row and what each cell shows.
template <class Row, class Key>
class KeyedTableModel : public KeyedModel<Row, Key, QAbstractTableModel> {
    using Base = KeyedModel<Row, Key, QAbstractTableModel>;

public:
    explicit KeyedTableModel(QList<KeyedTableColumn> columns, QObject *parent = nullptr)
        : Base(parent), m_columns(std::move(columns))
    {
    }

    const QList<KeyedTableColumn> &columns() const { return m_columns; }
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

    // Takes the rows in the publication's order and shows them in the table's.
    void setRows(QList<Row> rows)
    {
        if (m_sortColumn >= 0)
            std::stable_sort(rows.begin(), rows.end(), sortLessThan());
        Base::setRows(std::move(rows));
    }

    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= m_columns.size())
            return {};
        return m_columns.at(section).title;
    }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override
    {
        using Check = QAbstractItemModel::CheckIndexOption;
        if (!this->checkIndex(index, Check::IndexIsValid | Check::ParentIsInvalid))
            return {};
        return cellData(this->row(index.row()), index.column(), role);
    }

    // A column the table does not sort by leaves the order as it is.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override
    {
        if (column >= m_columns.size() || (column >= 0 && !m_columns.at(column).sortable))
            return;
        m_sortColumn = column;
        m_sortOrder = order;
        if (column >= 0)
            this->arrangeRows(sortLessThan());
    }

protected:
    virtual QVariant cellData(const Row &row, int column, int role) const = 0;

    // The order of two rows by a sortable column, ascending; by default their shown values'.
    virtual bool lessThan(const Row &left, const Row &right, int column) const
    {
        return QVariant::compare(cellData(left, column, Qt::DisplayRole), cellData(right, column, Qt::DisplayRole)) ==
               QPartialOrdering::Less;
    }

private:
    auto sortLessThan() const
    {
        return [this, column = m_sortColumn, descending = m_sortOrder == Qt::DescendingOrder](const Row &left,
                                                                                              const Row &right) {
            return descending ? lessThan(right, left, column) : lessThan(left, right, column);
        };
    }

    QList<KeyedTableColumn> m_columns;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};

} // namespace Lumora
