#pragma once

#include "Lumora/UI/MainWindow/Storage/StorageBlock/StorageItem.h"

#include <QWidget>

namespace Lumora {

class LumoraLocalizable;

// One segment of the storage bar, as far as the user can point at it or have it read: its help
// and accessible text say which part it is and how big. The bar paints it, clipped with the rest.
class StorageBlockItemView : public QWidget {
    Q_OBJECT

public:
    StorageBlockItemView(const StorageItem &item, const LumoraLocalizable &texts, QWidget *parent);

    const StorageItem &item() const { return m_item; }
    void setItem(const StorageItem &item, const LumoraLocalizable &texts);

private:
    StorageItem m_item;
};

} // namespace Lumora
