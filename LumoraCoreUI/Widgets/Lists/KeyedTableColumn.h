#pragma once

#include <QString>

namespace Lumora {

// One column of a keyed table: the header's text and whether the table sorts by it.
struct KeyedTableColumn {
    QString title;
    bool sortable = false;
};

} // namespace Lumora
