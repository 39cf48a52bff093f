#pragma once

#include "Platform/Collections/KeyedDiff.h"

#include <QList>
#include <QPointer>

#include <functional>

class QBoxLayout;
class QWidget;

namespace Lumora {

// The untyped half of KeyedRowWidgets: one widget per row, kept in a box layout in the rows'
// order, taking each structural step of a keyed diff on the layout. The rows take the layout's
// places from where it ended when the helper was made, so items added after that (a closing
// stretch) stay after them.
class KeyedRowWidgetsBase {
public:
    KeyedRowWidgetsBase(const KeyedRowWidgetsBase &) = delete;
    KeyedRowWidgetsBase &operator=(const KeyedRowWidgetsBase &) = delete;

    int count() const { return static_cast<int>(m_widgets.size()); }

protected:
    explicit KeyedRowWidgetsBase(QBoxLayout *layout);
    // The row widgets stay with their parent, which owns them.
    ~KeyedRowWidgetsBase();

    // Removed rows' widgets leave the layout and are deleted later (one may be running the
    // handler that caused the publication); moved ones keep their widget, focus and state; an
    // inserted row at final index i gets make(i).
    void applyStructure(const Platform::KeyedDiff &script, const std::function<QWidget *(int)> &make);
    QWidget *widgetAt(int index) const { return m_widgets.at(index); }

private:
    void insertAt(int index, QWidget *widget);
    QWidget *takeAt(int index);

    QPointer<QBoxLayout> m_layout;
    int m_firstItem;
    QList<QWidget *> m_widgets;
};

} // namespace Lumora
