#pragma once

class QWidget;

namespace Lumora {

class SidebarItem;

// How a sidebar controller tells its owner about a newly selected item.
class NavigableSidebarViewControllerDelegate {
public:
    virtual ~NavigableSidebarViewControllerDelegate() = default;

    virtual void sidebarViewControllerDidSelectItem(QWidget &sidebarViewController, const SidebarItem &item) = 0;
};

} // namespace Lumora
