/*
 * Keeps a list of row widgets and a box layout in the same order while a keyed diff is applied.
 * Both change only through insertAt() and takeAt(), and the list goes on working if the layout is
 * destroyed first.
 */
#include "LumoraCoreUI/Widgets/Lists/KeyedRowWidgetsBase.h"

#include <QBoxLayout>
#include <QWidget>

namespace Lumora {

KeyedRowWidgetsBase::KeyedRowWidgetsBase(QBoxLayout *layout) : m_layout(layout), m_firstItem(layout->count())
{
}

KeyedRowWidgetsBase::~KeyedRowWidgetsBase() = default;

void KeyedRowWidgetsBase::applyStructure(const Platform::KeyedDiff &script, const std::function<QWidget *(int)> &make)
{
    for (const auto &removal : script.removals) {
        // Going from the back leaves the positions of the rows still to be removed unchanged.
        for (int offset = removal.count - 1; offset >= 0; --offset) {
            QWidget *removed = takeAt(removal.first + offset);
            // Deletion waits for the event loop, and until then the widget would stay visible at
            // its old place.
            removed->hide();
            removed->deleteLater();
        }
    }
    for (const auto &move : script.moves) {
        QList<QWidget *> block;
        for (int offset = 0; offset < move.count; ++offset)
            block.append(takeAt(move.first));
        // The target counts rows without the block: moving A B in A B C D to 2 leaves C D, then
        // gives C D A B.
        for (int offset = 0; offset < move.count; ++offset)
            insertAt(move.to + offset, block.at(offset));
    }
    for (const auto &insertion : script.insertions) {
        for (int offset = 0; offset < insertion.count; ++offset)
            insertAt(insertion.first + offset, make(insertion.first + offset));
    }
}

void KeyedRowWidgetsBase::insertAt(int index, QWidget *widget)
{
    m_widgets.insert(index, widget);
    if (m_layout)
        m_layout->insertWidget(m_firstItem + index, widget);
}

QWidget *KeyedRowWidgetsBase::takeAt(int index)
{
    QWidget *widget = m_widgets.takeAt(index);
    if (m_layout)
        m_layout->removeWidget(widget);
    return widget;
}

} // namespace Lumora
