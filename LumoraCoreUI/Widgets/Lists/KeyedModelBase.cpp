/*
 * Replays a keyed diff on a list or table model, so that the storage and the announced rows change
 * in step.
 */
#include "LumoraCoreUI/Widgets/Lists/KeyedModelBase.h"

namespace Lumora {

template <class ItemModel>
void KeyedModelBase<ItemModel>::applyScript(const Platform::KeyedDiff &script, RowSteps &steps)
{
    for (const auto &removal : script.removals) {
        this->beginRemoveRows({}, removal.first, removal.last());
        steps.remove(removal);
        this->endRemoveRows();
    }
    for (const auto &move : script.moves) {
        // Qt wants the row to insert before, counted with the moving rows still in place: moving
        // rows 0 and 1 to the end of four rows passes 4, although they land at 2.
        this->beginMoveRows({}, move.first, move.last(), {}, move.destination());
        steps.move(move);
        this->endMoveRows();
    }
    for (const auto &insertion : script.insertions) {
        this->beginInsertRows({}, insertion.first, insertion.last());
        steps.insert(insertion);
        this->endInsertRows();
    }
    // A list model keeps its column count private; the item model's is the same function.
    const int lastColumn = static_cast<const QAbstractItemModel *>(this)->columnCount() - 1;
    for (const auto &change : script.changes) {
        steps.change(change);
        // Without columns there is no valid index to name, so the rows change silently.
        if (lastColumn >= 0)
            Q_EMIT this->dataChanged(this->index(change.first, 0), this->index(change.last(), lastColumn));
    }
}

template class KeyedModelBase<QAbstractListModel>;
template class KeyedModelBase<QAbstractTableModel>;

} // namespace Lumora
