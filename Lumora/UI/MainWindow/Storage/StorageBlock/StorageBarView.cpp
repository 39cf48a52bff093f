/*
 * Paints the storage parts as one rounded bar and lays a child over each segment for its tooltip
 * and accessible name. setItems stores the parts and updates or rebuilds the children, one per
 * item at the same index. Painting and child placement both take their frames from
 * StorageBarGeometry for the same items and width, so they line up.
 */
#include "Lumora/UI/MainWindow/Storage/StorageBlock/StorageBarView.h"

#include "Lumora/UI/MainWindow/Storage/StorageBlock/StorageBarGeometry.h"
#include "Lumora/UI/MainWindow/Storage/StorageBlock/StorageBlockItemView.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"

#include <QPainter>
#include <QPainterPath>

namespace Lumora {

StorageBarView::StorageBarView(const QList<StorageItem> &items, const LumoraLocalizable &texts, QWidget *parent)
    : QWidget(parent), m_texts(texts)
{
    setObjectName(QStringLiteral("StorageBarView"));
    setFixedHeight(int(StorageBarGeometry::kHeight));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setItems(items);
}

void StorageBarView::setItems(const QList<StorageItem> &items)
{
    // Sizes are not part of an id, so new figures alone keep the children. The constructor's call
    // compares with an empty list and so builds them.
    const bool sameParts = items.size() == m_items.size() &&
                           std::equal(items.begin(), items.end(), m_items.begin(),
                                      [](const StorageItem &a, const StorageItem &b) { return a.id() == b.id(); });
    m_items = items;
    if (!sameParts) {
        qDeleteAll(m_blocks);
        m_blocks.clear();
        for (const StorageItem &item : m_items) {
            auto *block = new StorageBlockItemView(item, m_texts, this);
            // A child added to a parent that is already visible stays hidden until it is shown.
            block->show();
            m_blocks << block;
        }
    } else {
        for (int index = 0; index < m_items.size(); ++index)
            m_blocks[index]->setItem(m_items[index], m_texts);
    }
    placeBlocks();
    update();
}

QSize StorageBarView::sizeHint() const
{
    return {200, int(StorageBarGeometry::kHeight)};
}

QSize StorageBarView::minimumSizeHint() const
{
    return {0, int(StorageBarGeometry::kHeight)};
}

void StorageBarView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeBlocks();
}

void StorageBarView::placeBlocks()
{
    const QList<QRectF> frames = StorageBarGeometry::blockFrames(m_items, width());
    // toAlignedRect rounds outwards to whole pixels: a frame from 10.4 to 20.2 becomes a child
    // from 10 to 21.
    for (int index = 0; index < m_blocks.size(); ++index)
        m_blocks[index]->setGeometry(frames[index].toAlignedRect());
}

void StorageBarView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath bar;
    bar.addRoundedRect(QRectF(rect()), StorageBarGeometry::kCornerRadius, StorageBarGeometry::kCornerRadius);
    painter.setClipPath(bar);
    // Resolved on each paint, so the colours follow the palette of the moment.
    const Appearance appearance = PaletteAppearanceProvider::appearanceOf(palette());
    const QList<QRectF> frames = StorageBarGeometry::blockFrames(m_items, width());
    for (int index = 0; index < m_items.size(); ++index)
        painter.fillRect(frames[index], asColor(m_items[index].color).resolved(appearance));
}

} // namespace Lumora
