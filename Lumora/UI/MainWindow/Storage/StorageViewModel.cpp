/*
 * Feeds the storage page: it listens to the storage publisher and to the current synchronisation,
 * merges the matching entry into its state and emits changed only when that state differs. Showing
 * the page, switching synchronisation and retrying all lead to fetchStorageData, which starts a
 * detached fetch. New figures enter only through updateVolumeStorage, not as a result of the fetch
 * call.
 */
#include "Lumora/UI/MainWindow/Storage/StorageViewModel.h"

#include "QuorvantixDI/SimpleResolver.h"

#include "Lumora/AppDelegating.h"
#include "Lumora/Routers/PreferencesViewTab.h"
#include "Lumora/Routers/ViewRouter.h"
#include "Lumora/UI/MainWindow/ScreenServices/CurrentSynchroProviding.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "Platform/Async/Spawn.h"

namespace Lumora {

StorageViewModel::StorageViewModel(CurrentSynchroProviding &currentSynchro, QuorvantixDI::SimpleResolvable &container,
                                   QObject *parent)
    : QObject(parent), m_currentSynchro(currentSynchro), m_container(container),
      m_storageDataProviding(container.resolve<StorageDataProviding>()),
      m_lookup(container.resolve<LocalizedTextLookup>()), m_texts(*m_lookup),
      m_state(StoragePageState::initial(m_texts))
{
    m_storageSubscription = m_storageDataProviding->storageDataPublisher().removeDuplicates().receiveOnMain().sink(
        [this](const StorageData &storageData) { updateVolumeStorage(storageData); });
    connect(&m_currentSynchro, &CurrentSynchroProviding::changed, this, &StorageViewModel::followCurrentSynchro);
}

StorageViewModel::~StorageViewModel() = default;

std::optional<qint32> StorageViewModel::currentSynchroDbId() const
{
    const auto synchro = m_currentSynchro.currentSynchro();
    return synchro ? std::optional(static_cast<qint32>(synchro->dbId)) : std::nullopt;
}

void StorageViewModel::appear()
{
    m_isShown = true;
    // Figures the provider already holds are shown at once, ahead of the fetch that may renew
    // them.
    updateVolumeStorage(m_storageDataProviding->storageData());
    fetchStorageData();
}

void StorageViewModel::disappear()
{
    m_isShown = false;
}

void StorageViewModel::followCurrentSynchro()
{
    // A hidden page ignores the switch, as appear fetches anyway. With 7 fetched, a change to 9
    // goes on, while a further signal with 9 stops here.
    if (!m_isShown || currentSynchroDbId() == m_fetchedSynchroDbId)
        return;
    // The service republishes its whole dictionary, and an equal one is dropped: the figures it
    // already holds for this synchronisation are shown now, not left to a publication.
    updateVolumeStorage(m_storageDataProviding->storageData());
    fetchStorageData();
}

void StorageViewModel::fetchStorageData()
{
    // Recorded before the fetch starts, and also when there is no synchronisation, so
    // followCurrentSynchro compares with the latest request, not the latest success.
    m_fetchedSynchroDbId = currentSynchroDbId();
    if (m_fetchedSynchroDbId)
        Platform::runDetached(runFetch(m_storageDataProviding, *m_fetchedSynchroDbId),
                              QStringLiteral("StorageViewModel fetch"));
}

// Takes the provider and the id by value and uses no member, so the detached coroutine does not
// depend on the view model still being there.
QCoro::Task<> StorageViewModel::runFetch(std::shared_ptr<StorageDataProviding> provider, qint32 synchroDbId)
{
    try {
        co_await provider->fetchStorageData(synchroDbId);
    } catch (...) {
        // The page keeps what it shows; a later fetch may succeed.
    }
}

void StorageViewModel::updateVolumeStorage(const StorageData &storageData)
{
    // Runs for a hidden page too; with no current synchronisation the state stays as it is and no
    // signal goes out.
    if (m_state.updateVolumeStorage(currentSynchroDbId(), storageData))
        Q_EMIT changed();
}

void StorageViewModel::didTapFreeUpSpace()
{
    if (const auto app = m_container.resolve<AppDelegating>())
        app->openPreferencesWindow();
    const auto router = m_container.resolve<ViewRouter<PreferencesViewTab>>();
    router->setCurrentTab(PreferencesViewTab::accounts);
    const auto drive = m_currentSynchro.currentDrive();
    const auto user = m_currentSynchro.currentUser();
    // Without a drive and a user there is no page to push, so the accounts tab is as far as it
    // goes.
    if (!drive || !user)
        return;
    const PreferencesViewDetail page = PreferencesViewDetail::syncedLumora(*drive, user->dbId);
    // A window left open on that drive's page keeps it: pushing it twice would make Back show it
    // again.
    const auto &details = router->currentPath().details;
    if (!details.isEmpty() && details.constLast() == page)
        return;
    router->append(page);
}

} // namespace Lumora
