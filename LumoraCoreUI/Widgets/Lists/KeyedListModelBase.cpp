/*
 * Replays a keyed diff on a list model, each structural step on the storage running between its
 * begin and end signals. Removals come first, then moves, insertions and changes, since each range
 * counts rows as the earlier steps left them.
 */
#include "LumoraCoreUI/Widgets/Lists/KeyedListModelBase.h"

namespace Lumora {

void KeyedListModelBase::applyScript(const Platform::KeyedDiff &script, RowSteps &steps)
{
    for (const auto &removal : script.removals) {
        beginRemoveRows({}, removal.first, removal.last());
        steps.remove(removal);
        endRemoveRows();
    }
    for (const auto &move : script.moves) {
        beginMoveRows({}, move.first, move.last(), {}, move.destination());
        steps.move(move);
        endMoveRows();
    }
    for (const auto &insertion : script.insertions) {
        beginInsertRows({}, insertion.first, insertion.last());
        steps.insert(insertion);
        endInsertRows();
    }
    for (const auto &change : script.changes) {
        steps.change(change);
        Q_EMIT dataChanged(index(change.first), index(change.last()));
    }
}

} // namespace Lumora
