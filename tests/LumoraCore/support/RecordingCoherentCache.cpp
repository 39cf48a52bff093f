/*
 * Records each overridden write as text before deciding whether it succeeds, so writes also lists
 * the attempts that throw. The checks rest on state the test seeds or earlier writes leave behind:
 * accounts and available drives need their user in userDbIds, and removing a synchronisation needs
 * its entry in synchros. A refused write changes neither the maps nor the stored lists, so
 * comparing them with writes shows what was accepted.
 */
#include "support/RecordingCoherentCache.h"

namespace LumoraTest {

QCoro::Task<std::optional<Lumora::Synchro>> RecordingCoherentCache::getSynchro(qint32 synchroDbId)
{
    const auto found = synchros.find(synchroDbId);
    co_return found == synchros.end() ? std::nullopt : std::optional(found->second);
}

QCoro::Task<> RecordingCoherentCache::updateSynchro(Lumora::Synchro synchro)
{
    writes.append(QStringLiteral("updateSynchro(%1)").arg(synchro.dbId));
    // Only the switch decides: updating an id that is not in synchros inserts it.
    if (failSynchroWrites)
        throw Lumora::CacheError::driveNotFound(synchro.driveDbId);
    storedSynchros.append(synchro);
    synchros[synchro.dbId] = synchro;
    co_return;
}

QCoro::Task<> RecordingCoherentCache::removeSynchro(qint32 synchroDbId)
{
    writes.append(QStringLiteral("removeSynchro(%1)").arg(synchroDbId));
    // erase returns how many entries went. With only id 3 held, the first removeSynchro(3)
    // succeeds and a second one throws.
    if (synchros.erase(synchroDbId) == 0)
        throw Lumora::CacheError::synchroNotFound(synchroDbId);
    co_return;
}

QCoro::Task<> RecordingCoherentCache::updateUser(Lumora::User user, Lumora::User::UpdateOptions updateOptions)
{
    writes.append(QStringLiteral("updateUser(%1)").arg(user.dbId));
    updatedUsers.append({user, updateOptions});
    // An update also makes the user known, so account and drive writes for it pass from here on.
    userDbIds.insert(user.dbId);
    co_return;
}

QCoro::Task<> RecordingCoherentCache::removeUser(qint32 dbId)
{
    writes.append(QStringLiteral("removeUser(%1)").arg(dbId));
    // The user's accounts stay readable; only later account and available-drive writes for it are
    // refused.
    userDbIds.remove(dbId);
    co_return;
}

QCoro::Task<std::optional<Lumora::Account>> RecordingCoherentCache::getAccount(qint32 accountDbId)
{
    co_return accounts.value(accountDbId);
}

QCoro::Task<> RecordingCoherentCache::addOrUpdateAccount(Lumora::Account account)
{
    writes.append(QStringLiteral("addOrUpdateAccount(%1)").arg(account.dbId));
    if (!userDbIds.contains(account.userDbId))
        throw Lumora::CacheError::accountNotFound(account.dbId);
    storedAccounts.append(account);
    accounts.set(account.dbId, account);
    co_return;
}

QCoro::Task<> RecordingCoherentCache::updateAvailableDrives(QList<Lumora::AvailableDrive> availableDrives,
                                                            qint32 forUserDbId)
{
    writes.append(QStringLiteral("updateAvailableDrives(%1)").arg(forUserDbId));
    if (!userDbIds.contains(forUserDbId))
        throw Lumora::CacheError::userNotFound(forUserDbId);
    storedAvailableDrives.append({availableDrives, forUserDbId});
    co_return;
}

QCoro::Task<> RecordingCoherentCache::removeDrive(qint32 driveDbId, qint32 accountDbId, qint32 userDbId)
{
    writes.append(QStringLiteral("removeDrive(%1, %2, %3)").arg(driveDbId).arg(accountDbId).arg(userDbId));
    co_return;
}

QCoro::Task<> RecordingCoherentCache::updateErrors(QList<Lumora::ErrorInfo> errors)
{
    writes.append(QStringLiteral("updateErrors(%1)").arg(errors.size()));
    // The error names the synchronisation of the first entry, or 0 for an empty list, where
    // first() must not be called.
    if (failErrorWrites)
        throw Lumora::CacheError::synchroNotFound(errors.isEmpty() ? 0 : errors.first().synchroDbId);
    storedErrorLists.append(errors);
    co_return;
}

} // namespace LumoraTest
