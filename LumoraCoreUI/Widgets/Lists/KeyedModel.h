#pragma once

#include "LumoraCoreUI/Widgets/Lists/KeyedModelBase.h"
#include "Platform/Collections/Hashing.h"
#include "Platform/Collections/KeyedDiff.h"

#include <QList>

#include <algorithm>
#include <concepts>
#include <numeric>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Lumora {

// A model fed a whole new list of rows at a time (each time the mirror publishes) that announces
// only what differs: rows removed, moved, inserted and changed, matched by key (the k-th row of a
// key with the k-th, since ids may repeat across owners). The list and table models are its two
// forms; their subclasses give the key of a row and what it shows.
template <class Row, class Key, class ItemModel>
class KeyedModel : public KeyedModelBase<ItemModel> {
public:
    using KeyedModelBase<ItemModel>::KeyedModelBase;

    void setRows(QList<Row> rows)
    {
        const auto script = Platform::keyedDiff(
            m_rows, rows, [this](const Row &row) { return keyOf(row); },
            [this](const Row &left, const Row &right) { return isSameRow(left, right); });
        Steps steps{*this, rows};
        this->applyScript(script, steps);
        // Rows that isSameRow() holds equal still take their newest value, silently.
        m_rows = std::move(rows);
        m_indexByKey.reset();
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }

    const QList<Row> &rows() const { return m_rows; }
    const Row &row(int index) const { return m_rows.at(index); }

    // The first row holding `key`, or -1.
    int indexOf(const Key &key) const
    {
        if (!m_indexByKey) {
            m_indexByKey.emplace();
            m_indexByKey->reserve(static_cast<std::size_t>(m_rows.size()));
            for (int index = 0; index < static_cast<int>(m_rows.size()); ++index)
                m_indexByKey->try_emplace(keyOf(m_rows.at(index)), index);
        }
        const auto found = m_indexByKey->find(key);
        return found == m_indexByKey->end() ? -1 : found->second;
    }

protected:
    virtual Key keyOf(const Row &row) const = 0;

    // Whether a row kept under its key shows the same: a row that differs gets dataChanged. Rows
    // without == must override it (every kept row would otherwise count as changed).
    virtual bool isSameRow(const Row &left, const Row &right) const
    {
        if constexpr (std::equality_comparable<Row>)
            return left == right;
        else
            return false;
    }

    // Puts the stored rows in the order `lessThan` gives (rows it holds equal keep their order)
    // under one layout change that takes persistent indexes, and so selections, with their rows.
    // Says nothing when the order stays.
    template <class LessThan>
    void arrangeRows(LessThan lessThan)
    {
        std::vector<int> order(static_cast<std::size_t>(m_rows.size()));
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](int left, int right) { return lessThan(m_rows.at(left), m_rows.at(right)); });
        if (std::is_sorted(order.begin(), order.end()))
            return;

        Q_EMIT this->layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        std::vector<int> newIndexOfOld(order.size());
        QList<Row> arranged;
        arranged.reserve(m_rows.size());
        for (std::size_t index = 0; index < order.size(); ++index) {
            newIndexOfOld[static_cast<std::size_t>(order[index])] = static_cast<int>(index);
            arranged.append(m_rows.at(order[index]));
        }
        m_rows = std::move(arranged);
        m_indexByKey.reset();
        const QModelIndexList from = this->persistentIndexList();
        QModelIndexList to;
        to.reserve(from.size());
        for (const QModelIndex &index : from)
            to.append(this->index(newIndexOfOld[static_cast<std::size_t>(index.row())], index.column()));
        this->changePersistentIndexList(from, to);
        Q_EMIT this->layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }

private:
    // Takes each step on the stored rows, the incoming ones supplying inserted and changed rows.
    class Steps final : public KeyedModelBase<ItemModel>::RowSteps {
    public:
        Steps(KeyedModel &model, const QList<Row> &incoming) : m_model(model), m_incoming(incoming) {}

        void remove(const Platform::KeyedDiff::Range &range) override
        {
            m_model.m_indexByKey.reset();
            Platform::removeKeyedRows(m_model.m_rows, range);
        }

        void move(const Platform::KeyedDiff::Move &move) override
        {
            m_model.m_indexByKey.reset();
            Platform::moveKeyedRows(m_model.m_rows, move);
        }

        void insert(const Platform::KeyedDiff::Range &range) override
        {
            m_model.m_indexByKey.reset();
            Platform::insertKeyedRows(m_model.m_rows, range, [this](int index) { return m_incoming.at(index); });
        }

        void change(const Platform::KeyedDiff::Range &range) override
        {
            for (int index = range.first; index <= range.last(); ++index)
                m_model.m_rows[index] = m_incoming.at(index);
        }

    private:
        KeyedModel &m_model;
        const QList<Row> &m_incoming;
    };

    QList<Row> m_rows;
    // Built on the first look-up after the rows change.
    mutable std::optional<std::unordered_map<Key, int, Platform::DefaultHash>> m_indexByKey;
};

} // namespace Lumora
