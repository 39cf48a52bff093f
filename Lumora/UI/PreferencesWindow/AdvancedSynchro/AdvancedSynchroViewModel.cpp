/*
 * Keeps the page's list in step with the cache and holds the pending removal and the error state.
 * The first load, an addition and a successful removal all go through fetchSynchros, which
 * replaces the ids and the list and then emits changed. The model can be destroyed while a
 * coroutine is suspended, so the coroutines carry a GuardedOwner, and it is tested after a wait
 * before members are touched again.
 */
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AdvancedSynchroViewModel.h"

#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AdvancedSynchroEvents.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/CoherentCache.h"
#include "LumoraCore/ServerBridge/Jobs/SyncJobs.h"
#include "Platform/Async/Spawn.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

AdvancedSynchroViewModel::AdvancedSynchroViewModel(UIDrive drive, QuorvantixDI::SimpleResolvable &container,
                                                   QObject *parent)
    : QObject(parent), m_drive(std::move(drive)), m_container(container)
{
}

Binding<bool> AdvancedSynchroViewModel::isShowingGenericErrorBinding()
{
    // Writes go through the setter, so dismissing the alert emits changed just as raising it does.
    return Binding<bool>(
        this, [this] { return m_isShowingGenericError; }, [this](const bool &value) { setShowingGenericError(value); });
}

QCoro::Task<> AdvancedSynchroViewModel::load()
{
    const Platform::GuardedOwner<AdvancedSynchroViewModel> self(this, m_container.lifetime());
    m_isLoading = true;
    Q_EMIT changed();
    co_await fetchSynchros(self);
    if (!self)
        co_return;
    // Also reached when the fetch returned early for want of a cache or a drive; the placeholder
    // then gives way to an empty list.
    m_isLoading = false;
    Q_EMIT changed();
}

QCoro::Task<> AdvancedSynchroViewModel::fetchSynchros(Platform::GuardedOwner<AdvancedSynchroViewModel> self)
{
    if (!self)
        co_return;
    const auto cache = self->m_container.resolve<CoherentCache>();
    if (!cache)
        co_return;
    const std::optional<Drive> drive = co_await cache->getDrive(static_cast<qint32>(self->m_drive.dbId));
    // A drive that is not found leaves the previous ids and list as they were, and no signal is
    // sent.
    if (!self || !drive)
        co_return;
    self->m_userDbId = drive->userDbId;
    self->m_driveId = drive->driveId;
    QList<UISynchro> advanced;
    for (const auto &[dbId, synchro] : drive->synchros) {
        UISynchro shown(synchro);
        if (shown.targetNodeId)
            advanced.append(std::move(shown));
    }
    self->m_advancedSynchros = std::move(advanced);
    Q_EMIT self->changed();
}

void AdvancedSynchroViewModel::addPressed()
{
    AdvancedSynchroEvents::track(m_container, AdvancedSynchroEvents::kCreate);
}

void AdvancedSynchroViewModel::handleSynchroIsAdded()
{
    Platform::runDetached(
        reloadAfterAddition(Platform::GuardedOwner<AdvancedSynchroViewModel>(this, m_container.lifetime())),
        QStringLiteral("Advanced syncs after an addition"));
}

QCoro::Task<> AdvancedSynchroViewModel::reloadAfterAddition(Platform::GuardedOwner<AdvancedSynchroViewModel> self)
{
    try {
        co_await SyncJobs(&self->m_container).availableSync();
    } catch (...) {
        // The cache is read again whatever the engine answered.
    }
    // The guard is not tested here after the wait above, because fetchSynchros tests it first.
    co_await fetchSynchros(self);
}

void AdvancedSynchroViewModel::requestDeletion(const UISynchro &synchro)
{
    // Stored before the signal, since the view's slot reads it back through synchroToDelete.
    m_synchroToDelete = synchro;
    Q_EMIT deletionRequested();
}

void AdvancedSynchroViewModel::handleSynchroIsDeleted(bool failed)
{
    if (failed) {
        // After a failure the list is not read again, so the cell stays.
        setShowingGenericError(true);
        return;
    }
    Platform::runDetached(fetchSynchros(Platform::GuardedOwner<AdvancedSynchroViewModel>(this, m_container.lifetime())),
                          QStringLiteral("Advanced syncs after a removal"));
}

void AdvancedSynchroViewModel::clearSynchroToDelete()
{
    m_synchroToDelete.reset();
}

void AdvancedSynchroViewModel::setShowingGenericError(bool value)
{
    // Writing the value already in force emits nothing, which spares the view a needless refresh.
    if (m_isShowingGenericError == value)
        return;
    m_isShowingGenericError = value;
    Q_EMIT changed();
}

} // namespace Lumora
