/*
 * Registers two pictures of the main window's sidebar that differ only in whether the home row is
 * selected. One helper builds the outline view, fills its model with four rows, installs the
 * delegate that draws them, and selects the first row on request. The model and the delegate are
 * children of the view, so deleting the view frees them too.
 */
#include "Lumora/Routers/ApplicationSidebarItems.h"
#include "LumoraCoreUI/Widgets/Sidebar/ClickableOutlineView.h"
#include "LumoraCoreUI/Widgets/Sidebar/SidebarListModel.h"
#include "LumoraCoreUI/Widgets/Sidebar/SidebarTableCellView.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "support/EnglishTexts.h"
#include "support/WidgetDemoServices.h"
#include "tools/Gallery/GalleryRegistry.h"

#include <QItemSelectionModel>

namespace Gallery {

namespace {

// The main window's sidebar: home selected, activities with its badge, storage unavailable,
// and an action row below them.
QWidget *navigationSidebar(WidgetDemoServices &services, bool withSelection)
{
    static LumoraTest::EnglishTexts english;
    const Lumora::ApplicationSidebarItems items(english.texts);
    auto *view = new Lumora::ClickableOutlineView;
    auto *model = new Lumora::SidebarListModel(view);
    // The first flag makes a row available and the second gives it a badge: activities has both,
    // storage neither.
    model->setRows({
        {items.home(), true, false},
        {items.activities(), true, true},
        {items.storage(), false, false},
        {Lumora::SidebarItem(Lumora::LumoraResources::circularArrowsClockwise(), QStringLiteral("Refresh"),
                             std::nullopt, Lumora::SidebarItem::ItemType::action),
         true, false},
    });
    // The model must be set before anything is selected, because setModel gives the view a new
    // selection model.
    view->setModel(model);
    // The gallery's appearance lives as long as the picture; the delegate only reads it.
    const std::shared_ptr<const Lumora::AppearanceProviding> appearance(std::shared_ptr<void>(), &services.appearance);
    // A view does not take ownership of its delegate, hence the view as parent.
    view->setItemDelegate(new Lumora::SidebarTableCellView(appearance, view));
    if (withSelection)
        view->selectionModel()->setCurrentIndex(model->index(0, 0), QItemSelectionModel::ClearAndSelect);
    return view;
}

} // namespace

void addNavigationSidebarEntries(GalleryRegistry &registry)
{
    registry.add({QStringLiteral("navigation-sidebar"), QStringLiteral("home-selected"), QSize(220, 200),
                  [](WidgetDemoServices &services) { return navigationSidebar(services, true); }});
    registry.add({QStringLiteral("navigation-sidebar"), QStringLiteral("nothing-selected"), QSize(220, 200),
                  [](WidgetDemoServices &services) { return navigationSidebar(services, false); }});
}

} // namespace Gallery
