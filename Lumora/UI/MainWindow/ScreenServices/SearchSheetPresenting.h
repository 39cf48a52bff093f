#pragma once

namespace Lumora {

// A screen that has a search sheet to show: the main content. The main window forwards Find to
// its current screen only when the screen is one of these.
class SearchSheetPresenting {
public:
    virtual ~SearchSheetPresenting() = default;

    virtual void showSearchSheet() = 0;
};

} // namespace Lumora
