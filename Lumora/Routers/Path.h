#pragma once

#include "Lumora/Routers/RouterTab.h"

namespace Lumora {

// Where a split-view window is: its sidebar tab and the pages stacked on it, the tab's root page
// first and the page on screen last.
template <RouterTab Tab>
struct Path {
    using Detail = RouterDetailOf<Tab>;

    Tab mainTab;
    QList<Detail> details;

    Path(Tab aMainTab, QList<Detail> aDetails) : mainTab(aMainTab), details(std::move(aDetails)) {}

    friend bool operator==(const Path &lhs, const Path &rhs)
    {
        return lhs.mainTab == rhs.mainTab && lhs.details == rhs.details;
    }
};

} // namespace Lumora
