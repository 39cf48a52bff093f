/*
 * Builds the sidebar entries of the main and preferences windows once, from the localized texts,
 * and finds the tab that belongs to an entry. Both lookups go through tabOf, which compares items
 * by value, so a copy taken from mainViewItems still finds its tab.
 */
#include "Lumora/Routers/ApplicationSidebarItems.h"

#include "LumoraResources/Assets/LumoraResources.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <array>
#include <utility>

namespace Lumora {

namespace {

// Fixes the item type to navigation; the open-in-folder entry is an action and is therefore
// constructed directly.
SidebarItem navigation(ImageAsset icon, QString title, std::optional<QString> matomo)
{
    return SidebarItem(std::move(icon), std::move(title), std::move(matomo), SidebarItem::ItemType::navigation);
}

// The first entry equal to the item, in the listed order.
template <class Tab, std::size_t N>
std::optional<Tab> tabOf(const SidebarItem &item, const std::array<std::pair<const SidebarItem *, Tab>, N> &entries)
{
    // The entries hold pointers to the members, so the lookup copies no SidebarItem; the
    // dereference makes it compare contents and not addresses.
    for (const auto &[entry, tab] : entries)
        if (*entry == item)
            return tab;
    return std::nullopt;
}

} // namespace

// The titles are read from texts here and stored, so they stay as they were at construction. The
// main window's entries carry a usage event name, the preferences entries none.
ApplicationSidebarItems::ApplicationSidebarItems(const LumoraLocalizable &texts)
    : m_home(navigation(LumoraResources::house(), texts.tabTitleHome(), QStringLiteral("openHome"))),
      m_activities(navigation(LumoraResources::circularArrowsClockwise(), texts.tabTitleActivities(),
                              QStringLiteral("openActivity"))),
      m_storage(navigation(LumoraResources::hardDiskImage(), texts.tabTitleStorage(), QStringLiteral("openStorage"))),
      m_openInFinder(LumoraResources::finder(), texts.buttonOpenInFinder(), QStringLiteral("openSyncDir"),
                     SidebarItem::ItemType::action),
      m_general(navigation(LumoraResources::settings(), texts.sidebarItemGeneral(), std::nullopt)),
      m_accounts(navigation(LumoraResources::userSync(), texts.sidebarItemAccounts(), std::nullopt)),
      m_advanced(navigation(LumoraResources::hammerWrench(), texts.sidebarItemAdvanced(), std::nullopt))
{
}

std::optional<MainViewTab> ApplicationSidebarItems::mainViewTab(const SidebarItem &item) const
{
    // The method being const makes &m_home a pointer to const, which is the exact pair type tabOf
    // needs for its deduction. m_openInFinder is left out because it opens no tab.
    return tabOf(item,
                 std::array{std::pair{&m_home, MainViewTab::home}, std::pair{&m_activities, MainViewTab::activities},
                            std::pair{&m_storage, MainViewTab::storage}});
}

std::optional<PreferencesViewTab> ApplicationSidebarItems::preferencesViewTab(const SidebarItem &item) const
{
    return tabOf(item, std::array{std::pair{&m_general, PreferencesViewTab::general},
                                  std::pair{&m_accounts, PreferencesViewTab::accounts},
                                  std::pair{&m_advanced, PreferencesViewTab::advanced}});
}

} // namespace Lumora
