/*
 * Works out how full the volume behind a synchronisation's local folder is and how much of that
 * the synchronisation itself takes. A refresh finds the synchronisation in the coherent cache,
 * then its volume, reads the capacity and awaits the engine's count. Outcomes are recorded through
 * State::store, which updates the dictionary and publishes it whole. The coroutines are static and
 * hold the State by shared pointer, so they need nothing from the service object once started.
 */
#include "LumoraCore/Services/StorageData/StorageDataService.h"

#include "QuorvantixDI/SimpleResolver.h"

#include "LumoraCore/ServerBridge/Cache/Protocols/CoherentCache.h"
#include "LumoraCore/ServerBridge/Jobs/SyncJobs.h"
#include "Platform/Storage/StorageInfoVolumes.h"
#include "QuorvantixDI/InjectService.h"

#include <algorithm>
#include <limits>

namespace Lumora {

namespace {

// The engine counts in unsigned bytes; a count beyond the signed range is held at its top.
qint64 clampedSize(quint64 size)
{
    // A count of 2^63 or more would turn negative in the cast, so the limit is applied while still
    // unsigned.
    constexpr quint64 largest = static_cast<quint64>(std::numeric_limits<qint64>::max());
    return static_cast<qint64>(std::min(size, largest));
}

} // namespace

StorageDataService::StorageDataService(QuorvantixDI::SimpleResolvable *container,
                                       std::shared_ptr<const Platform::VolumeInfoReading> volumes)
    : m_state(std::make_shared<State>())
{
    // Held as a plain pointer, so the container must outlive the refreshes as well as the service.
    m_state->container = container;
    m_state->volumes = volumes ? std::move(volumes) : std::make_shared<Platform::StorageInfoVolumes>();
}

void StorageDataService::State::store(qint32 synchroDbId, StorageDataResult result)
{
    storageData.insert(synchroDbId, std::move(result));
    // A copy is sent, so a subscriber that causes another store during the send does not change
    // the value being delivered.
    const StorageData sent = storageData;
    storageDataSubject.send(sent);
}

QCoro::Task<> StorageDataService::fetchStorageData(qint32 synchroDbId)
{
    return refresh(m_state, synchroDbId);
}

QCoro::Task<> StorageDataService::refresh(std::shared_ptr<State> state, qint32 synchroDbId)
{
    const std::variant<Platform::VolumeIdentity, StorageDataError> found = co_await getVolumeInfo(state, synchroDbId);
    if (const auto *failure = std::get_if<StorageDataError>(&found)) {
        state->store(synchroDbId, *failure);
        co_return;
    }
    const Platform::VolumeIdentity &volume = std::get<Platform::VolumeIdentity>(found);

    // The volume is read before the engine is asked, so a failing read leaves no request
    // behind.
    const VolumeFigures figures = fetchVolumeStorage(*state->volumes, volume.rootPath);
    // QCoro coroutines start when called, so the count can proceed while the first figures are
    // stored below.
    QCoro::Task<quint64> localFilesSize = SyncJobs(state->container).getOfflineFilesSize(synchroDbId);
    // An existing entry, even an error, stays until the full figures arrive. If the count then
    // throws, a provisional entry stored here remains, without usedByLumora.
    if (!state->storageData.contains(synchroDbId))
        state->store(synchroDbId, VolumeStorageData{volume.name, figures.available, figures.used, std::nullopt});

    const qint64 usedByLumora = clampedSize(co_await std::move(localFilesSize));
    // With 300 bytes used on the volume and 50 counted by the engine, this stores 250 and 50. A
    // count of 320 would give -20, which is held at 0.
    state->store(synchroDbId, VolumeStorageData{volume.name, figures.available,
                                                std::max<qint64>(0, figures.used - usedByLumora), usedByLumora});
}

QCoro::Task<std::variant<Platform::VolumeIdentity, StorageDataError>>
StorageDataService::getVolumeInfo(std::shared_ptr<State> state, qint32 synchroDbId)
{
    QuorvantixDI::InjectService<CoherentCache> cache(std::nullopt, std::nullopt, state->container);
    const std::optional<Synchro> synchro = co_await cache->getSynchro(synchroDbId);
    if (!synchro)
        co_return StorageDataError::cannotGetSynchroInfo;
    std::optional<Platform::VolumeIdentity> volume = state->volumes->volumeOf(synchro->localPath);
    if (!volume)
        co_return StorageDataError::cannotGetVolumeInfo;
    co_return *volume;
}

StorageDataService::VolumeFigures StorageDataService::fetchVolumeStorage(const Platform::VolumeInfoReading &volumes,
                                                                         const QString &volumeRoot)
{
    const Platform::VolumeCapacity capacity = volumes.capacityOf(volumeRoot);
    // A figure the system does not give counts as 0: a total of 500 with no available figure reads
    // as 500 used, and 200 available with no total as 0 used.
    const qint64 total = capacity.total.value_or(0);
    const qint64 available = capacity.available.value_or(0);
    return {std::max<qint64>(0, total - available), available};
}

} // namespace Lumora
