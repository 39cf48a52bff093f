#pragma once

#include "Lumora/Routers/ApplicationSidebarItems.h"
#include "Lumora/Routers/MainViewTab.h"
#include "Lumora/Routers/Path.h"
#include "Lumora/Routers/ViewRouter.h"
#include "Lumora/UI/MainWindow/Sidebar/SynchroSelector/SynchroSelectorViewModel.h"
#include "Lumora/UI/MainWindow/Sidebar/SynchroSelector/UISynchroInfo.h"
#include "LumoraCoreUI/Utils/SidebarNotification/SidebarNotificationState.h"
#include "LumoraCoreUI/Widgets/Sidebar/SidebarListModel.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "Platform/Reactive/Cancellable.h"
#include "Platform/Reactive/Publisher.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class CoherentCache;
class LocalizedTextLookup;
class MatomoUtils;
class UsersObservation;

// The main window's sidebar without its widgets: the rows (home, activity, storage, open in
// folder) with their badge and availability, the selector's synchronisations, the notification,
// and the selected row kept in step with the main router both ways.
class MainSidebarModel final : public QObject {
    Q_OBJECT

public:
    // What the sidebar follows of the main window's selected synchronisation, and how it
    // selects another one.
    struct Selection {
        // The current context at once, then every change.
        Platform::Publisher<std::optional<UISynchroContext>> currentSynchroContext;
        std::function<void(const UISynchro &)> setCurrentSynchro;
    };

    static constexpr std::chrono::milliseconds notificationInterval{500};

    MainSidebarModel(Selection selection, QuorvantixDI::SimpleResolvable &container, QObject *parent = nullptr);
    ~MainSidebarModel() override;

    SidebarListModel &rows() { return m_rows; }
    SynchroSelectorViewModel &selector() { return m_selector; }
    const LumoraLocalizable &texts() const { return m_texts; }
    const UISynchroInfos &synchroInfos() const { return m_synchroInfos; }
    std::optional<int> selectedRow() const { return m_selectedRow; }
    bool hasBlockingError() const { return m_hasBlockingError; }
    bool activitiesHasError() const { return m_activitiesHasError; }

    // Subscribes and reads the first list; once.
    void load();
    // The sidebar is about to show: the router's tab is selected, none while blocked.
    void willAppear();
    // The user (or the view following selectedRowRequested) selected a row, or none.
    void selectionDidChange(std::optional<int> row);
    // A press on an action row.
    void didClick(int row);

Q_SIGNALS:
    // The view shows this row selected (none when absent); it answers with selectionDidChange.
    void selectedRowRequested(std::optional<int> row);
    void notificationChanged(const std::optional<Lumora::SidebarNotificationState> &state);

private:
    void updateSynchrosList(UISynchroInfos infos);
    void updateCurrentSynchro(const std::optional<UISynchroContext> &context);
    void updateActivitiesBadge();
    void updateSidebarIfNecessary();
    void updateSelectedItemIfNecessary(const Path<MainViewTab> &path);
    void requestSelection(std::optional<int> row);
    void publishRows();
    std::optional<int> rowOf(MainViewTab tab) const;
    QCoro::Task<> fetchInitialSynchros();

    Selection m_selection;
    QuorvantixDI::SimpleResolvable &m_container;
    std::shared_ptr<LocalizedTextLookup> m_lookup;
    LumoraLocalizable m_texts;
    ApplicationSidebarItems m_sidebarItems;
    std::shared_ptr<ViewRouter<MainViewTab>> m_router;
    std::shared_ptr<MatomoUtils> m_matomo;
    std::shared_ptr<UsersObservation> m_usersObservation;
    QList<SidebarItem> m_items;
    SidebarListModel m_rows;
    SynchroSelectorViewModel m_selector;
    UISynchroInfos m_synchroInfos;
    std::optional<UISynchroContext> m_currentContext;
    std::optional<qint64> m_currentSynchroId;
    std::optional<int> m_selectedRow;
    bool m_hasBlockingError = false;
    bool m_activitiesHasError = false;
    bool m_liveListApplied = false;
    bool m_loaded = false;
    // Set while the selection follows the router, which is then already where it leads.
    bool m_followingRouter = false;
    std::vector<Platform::Cancellable> m_bindStore;
};

} // namespace Lumora
