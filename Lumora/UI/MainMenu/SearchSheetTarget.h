#pragma once

class QWidget;

namespace Lumora {

// The window that answers Find: the menu enables Find only while this window is active, and the
// window itself decides whether its current screen has a search sheet to show.
class SearchSheetTarget {
public:
    virtual ~SearchSheetTarget() = default;

    virtual QWidget *searchWindow() const = 0;
    // Does nothing unless the window shows its main content.
    virtual void showSearchSheet() = 0;
};

} // namespace Lumora
