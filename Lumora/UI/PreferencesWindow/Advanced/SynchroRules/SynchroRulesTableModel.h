#pragma once

#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Widgets/Lists/KeyedTableModel.h"

#include <QSet>

#include <functional>

namespace Lumora {

// The rows of one rules table, in the repository's order, keyed by their id (a pattern, or an
// application's name). A user table has a selection column whose boxes follow the page's
// selection; the pattern table has a notify column showing each rule's warning. The model keeps
// no state of its own beyond the selection it is shown: a box or switch the user changes goes to
// the page, whose answer comes back as new rows or a new selection.
template <class Item>
class SynchroRulesTableModel final : public KeyedTableModel<Item, QString> {
    using Base = KeyedTableModel<Item, QString>;

public:
    enum class Cell { selection, text, warning };
    struct Column {
        KeyedTableColumn header;
        Cell cell = Cell::text;
        // What a text column shows of a row.
        std::function<QString(const Item &)> text = {};
    };
    // The row changed and the id it holds: ids repeat when the same pattern is listed twice.
    using Toggle = std::function<void(int row, const QString &id, bool on)>;

    SynchroRulesTableModel(const QList<Column> &columns, QObject *parent)
        : Base(headersOf(columns), parent), m_columns(columns)
    {
    }

    // What a change of a box (selection) or a switch (warning) asks the page to do.
    void setToggles(Toggle select, Toggle warn)
    {
        m_select = std::move(select);
        m_warn = std::move(warn);
    }

    // Equal patterns share a key, which the keyed diff cannot tell apart: a list holding one
    // twice is shown anew, so each row shows its own values.
    void setRows(QList<Item> rows)
    {
        QSet<QString> keys;
        for (const Item &row : rows) {
            if (keys.contains(row.id())) {
                Base::setRows({});
                break;
            }
            keys.insert(row.id());
        }
        Base::setRows(std::move(rows));
    }

    const QSet<QString> &selection() const { return m_selection; }
    void setSelection(QSet<QString> selection)
    {
        if (selection == m_selection)
            return;
        m_selection = std::move(selection);
        for (int column = 0; column < m_columns.size(); ++column) {
            if (m_columns.at(column).cell == Cell::selection && this->rowCount() > 0)
                Q_EMIT this->dataChanged(this->index(0, column), this->index(this->rowCount() - 1, column),
                                         {Qt::CheckStateRole});
        }
    }

    // The rule a row stands for, as its first text column shows it.
    QString ruleText(const Item &row) const
    {
        for (const Column &column : m_columns) {
            if (column.cell == Cell::text)
                return column.text(row);
        }
        return row.id();
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        const Cell cell = m_columns.at(index.column()).cell;
        return cell == Cell::text ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override
    {
        using Check = QAbstractItemModel::CheckIndexOption;
        if (role != Qt::CheckStateRole || !this->checkIndex(index, Check::IndexIsValid | Check::ParentIsInvalid))
            return false;
        const Cell cell = m_columns.at(index.column()).cell;
        const Toggle &toggle = cell == Cell::selection ? m_select : m_warn;
        if (cell == Cell::text || !toggle)
            return false;
        toggle(index.row(), this->row(index.row()).id(), value.toInt() == Qt::Checked);
        return true;
    }

protected:
    QString keyOf(const Item &row) const override { return row.id(); }

    QVariant cellData(const Item &row, int column, int role) const override
    {
        const Column &kind = m_columns.at(column);
        if (role == Qt::AccessibleTextRole)
            return ruleText(row);
        if (role == Qt::ToolTipRole)
            return plainToolTip(ruleText(row));
        switch (kind.cell) {
        case Cell::text:
            return role == Qt::DisplayRole ? QVariant(kind.text(row)) : QVariant();
        case Cell::selection:
            return role == Qt::CheckStateRole ? QVariant(checkState(m_selection.contains(row.id()))) : QVariant();
        case Cell::warning:
            if constexpr (requires { row.warning; })
                return role == Qt::CheckStateRole ? QVariant(checkState(row.warning)) : QVariant();
            return {};
        }
        return {};
    }

private:
    static QList<KeyedTableColumn> headersOf(const QList<Column> &columns)
    {
        QList<KeyedTableColumn> headers;
        for (const Column &column : columns)
            headers.append(column.header);
        return headers;
    }
    static int checkState(bool on) { return on ? Qt::Checked : Qt::Unchecked; }

    QList<Column> m_columns;
    QSet<QString> m_selection;
    Toggle m_select;
    Toggle m_warn;
};

} // namespace Lumora
