/*
 * Scripts the many-deletions flow: a test pushes notifications through a subject, looks up
 * synchronisations and drives in plain maps, and reads back the requests that were sent.
 */
#include "support/ManyDeletesFakes.h"

#include <stdexcept>

namespace LumoraTest {

Platform::Publisher<Lumora::ManyDeletesNotification> ScriptedManyDeletesCache::manyDeletesPublisher() const
{
    return notifications.publisher();
}

void SynchrosAndDrivesCache::addSynchrosWithDrives(std::initializer_list<qint32> ids)
{
    for (qint32 id : ids) {
        Lumora::Synchro synchro;
        synchro.dbId = id;
        // Id 5 gives synchronisation 5 on drive 15, whose cloud id is 505. Repeating an id
        // overwrites its entries.
        synchro.driveDbId = 10 + id;
        synchros[id] = synchro;
        Lumora::Drive drive;
        drive.driveDbId = 10 + id;
        drive.driveId = 500 + id;
        drives[10 + id] = drive;
    }
}

QCoro::Task<std::optional<Lumora::Synchro>> SynchrosAndDrivesCache::getSynchro(qint32 synchroDbId)
{
    const auto found = synchros.find(synchroDbId);
    // An unknown id answers nullopt, and find leaves the map unchanged where operator[] would
    // insert an empty entry.
    co_return found == synchros.end() ? std::nullopt : std::optional(found->second);
}

QCoro::Task<std::optional<Lumora::Drive>> SynchrosAndDrivesCache::getDrive(qint32 driveDbId)
{
    const auto found = drives.find(driveDbId);
    co_return found == drives.end() ? std::nullopt : std::optional(found->second);
}

QCoro::Task<> RecordingManyDeletesRequests::acknowledgeManyDeletes(qint32 syncDbId,
                                                                   LMC::TooManyDeletesUserChoice choice)
{
    // Recorded before the failure check, so a refused acknowledgement still shows in sent. The
    // exception reaches the caller when it awaits the task.
    sent << QStringLiteral("acknowledge(%1, %2)").arg(syncDbId).arg(static_cast<qint32>(choice));
    if (fail)
        throw std::runtime_error("engine unreachable");
    co_return;
}

QCoro::Task<> RecordingManyDeletesRequests::updateParameters(Lumora::ParametersInfo parameters)
{
    sent << QStringLiteral("updateParameters");
    updatedParameters = parameters;
    co_return;
}

} // namespace LumoraTest
