#pragma once

#include "Lumora/Routers/ApplicationSidebarItems.h"
#include "Lumora/Routers/Path.h"
#include "Lumora/Routers/PreferencesViewTab.h"
#include "Lumora/Routers/ViewRouter.h"
#include "LumoraCoreUI/Widgets/Sidebar/SidebarListModel.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "Platform/Reactive/Cancellable.h"

#include <QObject>

#include <memory>
#include <optional>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class LocalizedTextLookup;

// The preferences window's sidebar without its widgets: the General, Syncs and Advanced rows,
// and the selected row kept in step with the preferences router both ways. A row the user
// selects shows its tab as that tab was left (the tab already shown keeps its page); a path
// published elsewhere selects its tab's row without sending the router anywhere.
class PreferencesSidebarModel final : public QObject {
    Q_OBJECT

public:
    PreferencesSidebarModel(QuorvantixDI::SimpleResolvable &container, QObject *parent = nullptr);
    ~PreferencesSidebarModel() override;

    // The name of the row of a tab: "SidebarTableCellView_general" and so on.
    static QString rowName(PreferencesViewTab tab);

    SidebarListModel &rows() { return m_rows; }
    std::optional<int> selectedRow() const { return m_selectedRow; }

    // Follows the router's paths from now on; once.
    void load();
    // The sidebar is about to show: the router's tab is selected.
    void willAppear();
    // The user (or the view following selectedRowRequested) selected a row, or none.
    void selectionDidChange(std::optional<int> row);

Q_SIGNALS:
    // The view shows this row selected; it answers with selectionDidChange.
    void selectedRowRequested(int row);

private:
    void updateSelectionIfNecessary(const Path<PreferencesViewTab> &path);
    std::optional<int> rowOf(PreferencesViewTab tab) const;

    std::shared_ptr<ViewRouter<PreferencesViewTab>> m_router;
    std::shared_ptr<LocalizedTextLookup> m_lookup;
    LumoraLocalizable m_texts;
    ApplicationSidebarItems m_sidebarItems;
    QList<SidebarItem> m_items;
    SidebarListModel m_rows;
    std::optional<int> m_selectedRow;
    // Set while the selection follows the router, which is then already where it leads.
    bool m_followingRouter = false;
    Platform::Cancellable m_pathSubscription;
};

} // namespace Lumora
