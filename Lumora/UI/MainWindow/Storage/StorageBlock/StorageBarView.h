#pragma once

#include "Lumora/UI/MainWindow/Storage/StorageBlock/StorageItem.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QList>
#include <QWidget>

namespace Lumora {

class StorageBlockItemView;

// The volume as one bar: a segment per part in item order, 1 point apart, clipped to a rounded
// rectangle so that what passes the right end is cut off. Painted in one go; each segment is
// also a child that carries its help and accessible text.
class StorageBarView : public QWidget {
    Q_OBJECT

public:
    StorageBarView(const QList<StorageItem> &items, const LumoraLocalizable &texts, QWidget *parent);

    const QList<StorageItem> &items() const { return m_items; }
    void setItems(const QList<StorageItem> &items);
    StorageBlockItemView *block(int index) const { return m_blocks.value(index); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeBlocks();

    LumoraLocalizable m_texts;
    QList<StorageItem> m_items;
    QList<StorageBlockItemView *> m_blocks;
};

} // namespace Lumora
