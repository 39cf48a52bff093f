/*
 * Turns the synchronisation list, the current context, the router's path and the notification
 * state into rows, a badge, selector entries and a selected row. load() subscribes to these four
 * streams and starts one cache read for the first list. The update methods publish the rows again
 * only when something a row shows has changed. A selection runs from requestSelection() through
 * the view to selectionDidChange(), the one place that stores the selected row, and from there to
 * the router.
 */
#include "Lumora/UI/MainWindow/Sidebar/MainSidebarModel.h"

#include "Platform/Async/TaskGuard.h"
#include "QuorvantixDI/SimpleResolver.h"

#include "Lumora/UI/MainWindow/Sidebar/SynchroInfoOrdering.h"
#include "LumoraCore/ServerBridge/Cache/Observation/UsersObservation.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/CoherentCache.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "LumoraCoreUI/Utils/SidebarNotification/SidebarNotificationPresenting.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "Platform/Async/Clock.h"
#include "Platform/Async/Spawn.h"
#include "Platform/Workspace/URLOpening.h"

namespace Lumora {

// m_items is built from m_sidebarItems, that from m_texts and that from *m_lookup, so these
// members must keep their declaration order in the header.
MainSidebarModel::MainSidebarModel(Selection selection, QuorvantixDI::SimpleResolvable &container, QObject *parent)
    : QObject(parent), m_selection(std::move(selection)), m_container(container),
      m_lookup(container.resolve<LocalizedTextLookup>()), m_texts(*m_lookup), m_sidebarItems(m_texts),
      m_items(m_sidebarItems.mainViewItems())
{
    publishRows();
    // The choice only goes out to the window here; the model's own current synchronisation changes
    // when currentSynchroContext delivers the new context.
    m_selector.setOnSelect([this, guard = Platform::TaskGuard(this)](const UISynchro &synchro) {
        if (guard && m_selection.setCurrentSynchro)
            m_selection.setCurrentSynchro(synchro);
    });
}

MainSidebarModel::~MainSidebarModel()
{
    // The subscriptions end before any member goes: none of their values reaches a half-gone model.
    m_bindStore.clear();
}

void MainSidebarModel::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    m_router = m_container.resolve<ViewRouter<MainViewTab>>();
    m_matomo = m_container.resolve<MatomoUtils>();
    const Platform::TaskGuard alive(this);

    m_usersObservation = m_container.resolve<UsersObservation>();
    m_bindStore.push_back(m_usersObservation->allSynchrosPublisher()
                              .map([this, alive](const SynchroContexts &synchros) {
                                  return alive ? SynchroInfoOrdering::indexed(synchros,
                                                                              SynchroInfoOrdering::Order::byDriveName,
                                                                              m_texts, m_container)
                                               : UISynchroInfos();
                              })
                              .removeDuplicates()
                              .receiveOnMain()
                              .sink([this, alive](const UISynchroInfos &infos) {
                                  if (!alive)
                                      return;
                                  m_liveListApplied = true;
                                  updateSynchrosList(infos);
                                  updateSidebarIfNecessary();
                              }));

    m_bindStore.push_back(m_container.resolve<SidebarNotificationPresenting>()
                              ->statePublisher()
                              .receiveOnMain()
                              .throttle(notificationInterval, m_container.resolve<Platform::Clock>(), true)
                              .sink([this, alive](const std::optional<SidebarNotificationState> &state) {
                                  if (alive)
                                      Q_EMIT notificationChanged(state);
                              }));

    m_bindStore.push_back(
        m_router->currentPathPublisher().receiveOnMain().sink([this, alive](const Path<MainViewTab> &path) {
            if (alive)
                updateSelectedItemIfNecessary(path);
        }));

    m_bindStore.push_back(m_selection.currentSynchroContext.receiveOnMain().sink(
        [this, alive](const std::optional<UISynchroContext> &context) {
            if (alive)
                updateCurrentSynchro(context);
        }));

    Platform::runDetached(fetchInitialSynchros(), QStringLiteral("MainSidebarModel initial synchronisations"));
}

// The wait can outlast the model or its container, hence the guard on both and the check before
// any member is touched. This first list keeps the stored order; the live one is sorted by drive
// name.
QCoro::Task<> MainSidebarModel::fetchInitialSynchros()
{
    const Platform::TaskGuard guard(this, m_container.lifetime());
    const std::shared_ptr<CoherentCache> cache = m_container.resolve<CoherentCache>();
    const QList<SynchroContext> synchros = co_await cache->getSynchroContexts();
    // A live list is newer than this read: it stands.
    if (!guard || m_liveListApplied)
        co_return;
    updateSynchrosList(
        SynchroInfoOrdering::indexed(synchros, SynchroInfoOrdering::Order::asStored, m_texts, m_container));
}

void MainSidebarModel::updateSynchrosList(UISynchroInfos infos)
{
    m_synchroInfos = std::move(infos);
    QList<UISynchroInfo> values;
    for (const auto &entry : m_synchroInfos)
        values.append(entry.second);
    m_selector.update(values);
    updateActivitiesBadge();
}

// The context is stored before the rows are published, because publishRows() reads it. The folder
// action depends only on whether a context exists, so a switch from synchronisation 3 to 7
// publishes nothing for it.
void MainSidebarModel::updateCurrentSynchro(const std::optional<UISynchroContext> &context)
{
    const bool hadSynchro = m_currentContext.has_value();
    m_currentContext = context;
    m_currentSynchroId = context ? std::optional<qint64>(context->synchro.dbId) : std::nullopt;
    m_selector.setSelectedSynchroId(m_currentSynchroId);
    if (hadSynchro != m_currentContext.has_value())
        publishRows();
    updateActivitiesBadge();
    updateSidebarIfNecessary();
}

// No current synchronisation, or one not in the list, counts as having no error. A count going
// from 0 to 2 publishes the rows; from 2 to 5 it returns early.
void MainSidebarModel::updateActivitiesBadge()
{
    const UISynchroInfo *current = m_currentSynchroId ? m_synchroInfos.find(*m_currentSynchroId) : nullptr;
    const bool hasError = current && current->state.errorCount > 0;
    if (hasError == m_activitiesHasError)
        return;
    m_activitiesHasError = hasError;
    publishRows();
}

void MainSidebarModel::updateSidebarIfNecessary()
{
    const bool blocked = m_currentContext && m_currentContext->blockingError.has_value();
    if (blocked == m_hasBlockingError)
        return;
    const int remembered = m_selectedRow.value_or(0);
    // The flag changes first, since publishRows() and selectionDidChange() both read it; the rows
    // follow, so that a page is enabled again before the view is asked to select it.
    m_hasBlockingError = blocked;
    publishRows();
    requestSelection(blocked ? std::nullopt : std::optional<int>(remembered));
}

void MainSidebarModel::publishRows()
{
    QList<SidebarRow> rows;
    rows.reserve(m_items.size());
    for (const SidebarItem &item : m_items) {
        // A page is off while a blocking error holds; an action (open the folder) while there
        // is no synchronisation to act on.
        const bool enabled = item.canBeSelected() ? !m_hasBlockingError : m_currentContext.has_value();
        rows.append({item, enabled, m_activitiesHasError && item == m_sidebarItems.activities()});
    }
    m_rows.setRows(std::move(rows));
}

// Counts only the items that have a tab. Callers use the result as an index into m_items, so items
// without a tab must come after the pages: with tabs on items 0 to 2 and none on 3, the third tab
// gives 2.
std::optional<int> MainSidebarModel::rowOf(MainViewTab tab) const
{
    int position = 0;
    for (const SidebarItem &item : m_items) {
        const std::optional<MainViewTab> itemTab = m_sidebarItems.mainViewTab(item);
        if (!itemTab)
            continue;
        if (*itemTab == tab)
            return position;
        ++position;
    }
    return std::nullopt;
}

void MainSidebarModel::updateSelectedItemIfNecessary(const Path<MainViewTab> &path)
{
    const std::optional<int> row = rowOf(path.mainTab);
    if (!row || m_hasBlockingError)
        return;
    // The request is answered within the call, so the flag covers selectionDidChange() and keeps
    // it from sending the router to the tab it already shows.
    m_followingRouter = true;
    requestSelection(row);
    m_followingRouter = false;
}

void MainSidebarModel::willAppear()
{
    if (!m_router)
        return;
    // Never Home in place of a tab asked for, or of the blocking-error pane.
    requestSelection(m_hasBlockingError ? std::nullopt : rowOf(m_router->currentPath().mainTab));
}

// Going from row 0 to 2, the signal makes the view call selectionDidChange(2), so m_selectedRow is
// already 2 afterwards; with no view it is still 0 and the model makes the change itself.
void MainSidebarModel::requestSelection(std::optional<int> row)
{
    if (row == m_selectedRow)
        return;
    Q_EMIT selectedRowRequested(row);
    // A view that did not answer (none attached) still leaves the model in step.
    if (m_selectedRow != row)
        selectionDidChange(row);
}

// Bounds are tested before at(), which must not get an index outside the list; a row that fails a
// test counts as no selection. The repeat check ends the loop between view, model and router.
void MainSidebarModel::selectionDidChange(std::optional<int> row)
{
    if (row && (*row < 0 || *row >= m_items.size() || !m_items.at(*row).canBeSelected() || m_hasBlockingError))
        row = std::nullopt;
    if (row == m_selectedRow)
        return;
    // Stored before the router is told, so that the path it then publishes asks for a row that is
    // already selected and stops in requestSelection().
    m_selectedRow = row;
    if (!row)
        return;
    const SidebarItem &item = m_items.at(*row);
    const std::optional<MainViewTab> tab = m_sidebarItems.mainViewTab(item);
    if (!tab)
        return;
    if (item.matomo() && m_matomo)
        m_matomo->track(MatomoUtils::EventCategory::navBar(), MatomoUtils::UserAction::click, *item.matomo());
    if (!m_followingRouter && m_router)
        m_router->setCurrentTabIfNecessary(*tab);
}

// Page rows are turned away here because they act through the selection; only the folder action
// passes, and it opens nothing without a current context.
void MainSidebarModel::didClick(int row)
{
    if (row < 0 || row >= m_items.size() || m_items.at(row) != m_sidebarItems.openInFinder())
        return;
    const SidebarItem &item = m_items.at(row);
    if (item.matomo() && m_matomo)
        m_matomo->track(MatomoUtils::EventCategory::navBar(), MatomoUtils::UserAction::click, *item.matomo());
    if (m_currentContext)
        m_container.resolve<Platform::URLOpening>()->open(m_currentContext->synchro.localPath);
}

} // namespace Lumora
