#pragma once

#include "LumoraCoreUI/Widgets/Lists/KeyedModel.h"

namespace Lumora {

// A list of keyed rows (see KeyedModel): subclasses give the key of a row and implement data()
// for their roles.
template <class Row, class Key>
class KeyedListModel : public KeyedModel<Row, Key, QAbstractListModel> {
public:
    using KeyedModel<Row, Key, QAbstractListModel>::KeyedModel;
};

} // namespace Lumora
