#pragma once

#include "Lumora/UI/MainWindow/Storage/StorageBlock/StorageItem.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QWidget>

class QLabel;

namespace Lumora {

class RedactableLabel;

// A row of the storage legend: the part's colour as a dot, its title, and its size (a redacted
// placeholder while not known). The row is read as one element, title and size.
class StorageItemCell : public QWidget {
    Q_OBJECT

public:
    static constexpr int kDotSide = 8;

    StorageItemCell(const StorageItem &item, const LumoraLocalizable &texts, QWidget *parent);

    const StorageItem &item() const { return m_item; }
    void setItem(const StorageItem &item);

    QLabel *titleLabel() const { return m_title; }
    RedactableLabel *sizeLabel() const { return m_size; }

private:
    LumoraLocalizable m_texts;
    StorageItem m_item;
    QWidget *m_dot;
    QLabel *m_title;
    RedactableLabel *m_size;
};

} // namespace Lumora
