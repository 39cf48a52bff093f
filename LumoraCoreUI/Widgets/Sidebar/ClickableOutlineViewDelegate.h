#pragma once

#include <QModelIndex>

namespace Lumora {

class ClickableOutlineView;

// How an outline reports presses on its clickable (action) rows to its owner.
class ClickableOutlineViewDelegate {
public:
    virtual ~ClickableOutlineViewDelegate() = default;

    // A clickable row was pressed.
    virtual void outlineViewDidClick(ClickableOutlineView &outlineView, const QModelIndex &item) = 0;
    // Whether a press on this clickable row counts.
    virtual bool outlineViewCanClick(ClickableOutlineView &outlineView, const QModelIndex &item)
    {
        Q_UNUSED(outlineView);
        Q_UNUSED(item);
        return true;
    }
};

} // namespace Lumora
