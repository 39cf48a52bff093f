#pragma once

#include "Platform/Collections/KeyedDiff.h"

#include <QAbstractItemModel>

namespace Lumora {

// The untyped half of the keyed models: announces each step of a keyed diff with its row
// signals, so that views, selections and persistent indexes follow rows instead of being reset.
// ItemModel is QAbstractListModel or QAbstractTableModel (both instantiated in the source).
template <class ItemModel>
class KeyedModelBase : public ItemModel {
public:
    using ItemModel::ItemModel;

protected:
    // The rows' storage, changed by each step between its begin and end signals.
    class RowSteps {
    public:
        virtual ~RowSteps() = default;
        virtual void remove(const Platform::KeyedDiff::Range &range) = 0;
        virtual void move(const Platform::KeyedDiff::Move &move) = 0;
        // Inserts the incoming rows of the range (final indices).
        virtual void insert(const Platform::KeyedDiff::Range &range) = 0;
        // Takes the incoming values of the range's rows.
        virtual void change(const Platform::KeyedDiff::Range &range) = 0;
    };

    // Removals, moves and insertions each in one begin/end pair, then one dataChanged per run
    // of changed rows, over those rows' columns only. Never a reset: an empty model getting rows
    // is one insertion.
    void applyScript(const Platform::KeyedDiff &script, RowSteps &steps);
};

extern template class KeyedModelBase<QAbstractListModel>;
extern template class KeyedModelBase<QAbstractTableModel>;

} // namespace Lumora
