#pragma once

#include "Lumora/Routers/MainViewTab.h"
#include "Lumora/Routers/PreferencesViewTab.h"
#include "LumoraCoreUI/Widgets/Sidebar/SidebarItem.h"

#include <QList>

#include <optional>

namespace Lumora {

class LumoraLocalizable;

// The application's own sidebar entries: home, activities, storage and the open-in-folder
// action in the main window, general, accounts and advanced in the preferences window, built
// once with their localized titles, and the tab each one opens. An item maps to a tab when it
// equals one of these entries.
class ApplicationSidebarItems {
public:
    explicit ApplicationSidebarItems(const LumoraLocalizable &texts);

    const SidebarItem &home() const { return m_home; }
    const SidebarItem &activities() const { return m_activities; }
    const SidebarItem &storage() const { return m_storage; }
    // Opens the current synchronisation's local folder; never selected.
    const SidebarItem &openInFinder() const { return m_openInFinder; }
    // The main window's rows: home, activities, storage, then the action.
    QList<SidebarItem> mainViewItems() const { return {m_home, m_activities, m_storage, m_openInFinder}; }
    const SidebarItem &general() const { return m_general; }
    const SidebarItem &accounts() const { return m_accounts; }
    const SidebarItem &advanced() const { return m_advanced; }

    // home, activities and storage give their tab; every other item none.
    std::optional<MainViewTab> mainViewTab(const SidebarItem &item) const;
    // general, accounts and advanced give their tab; every other item none.
    std::optional<PreferencesViewTab> preferencesViewTab(const SidebarItem &item) const;

private:
    SidebarItem m_home;
    SidebarItem m_activities;
    SidebarItem m_storage;
    SidebarItem m_openInFinder;
    SidebarItem m_general;
    SidebarItem m_accounts;
    SidebarItem m_advanced;
};

} // namespace Lumora
