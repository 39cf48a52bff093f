#pragma once

#include "LumoraCore/ServerBridge/Cache/Protocols/CacheError.h"
#include "support/NullCoherentCache.h"

#include <QSet>
#include <QStringList>

namespace LumoraTest {

// A coherent cache that keeps just enough state for the jobs (synchronisations by id, accounts
// by id, the ids of the users it holds) and records every write as a short text, e.g.
// "updateSynchro(3)". Writes throw the CacheError the real cache would when the owner is
// missing, and synchronisation writes can be made to fail altogether.
class RecordingCoherentCache final : public NullCoherentCache {
public:
    QStringList writes;
    std::map<qint32, Lumora::Synchro> synchros;
    Platform::OrderedDictionary<qint32, Lumora::Account> accounts;
    QSet<qint32> userDbIds;
    bool failSynchroWrites = false;
    bool failErrorWrites = false;

    // What the writes were given, in order.
    QList<Lumora::Synchro> storedSynchros;
    QList<std::pair<Lumora::User, Lumora::User::UpdateOptions>> updatedUsers;
    QList<Lumora::Account> storedAccounts;
    QList<QList<Lumora::ErrorInfo>> storedErrorLists;
    QList<std::pair<QList<Lumora::AvailableDrive>, qint32>> storedAvailableDrives;

    QCoro::Task<std::optional<Lumora::Synchro>> getSynchro(qint32 synchroDbId) override
    {
        const auto found = synchros.find(synchroDbId);
        co_return found == synchros.end() ? std::nullopt : std::optional(found->second);
    }
    QCoro::Task<> updateSynchro(Lumora::Synchro synchro) override
    {
        writes.append(QStringLiteral("updateSynchro(%1)").arg(synchro.dbId));
        if (failSynchroWrites)
            throw Lumora::CacheError::driveNotFound(synchro.driveDbId);
        storedSynchros.append(synchro);
        synchros[synchro.dbId] = synchro;
        co_return;
    }
    QCoro::Task<> removeSynchro(qint32 synchroDbId) override
    {
        writes.append(QStringLiteral("removeSynchro(%1)").arg(synchroDbId));
        if (synchros.erase(synchroDbId) == 0)
            throw Lumora::CacheError::synchroNotFound(synchroDbId);
        co_return;
    }
    QCoro::Task<> updateUser(Lumora::User user, Lumora::User::UpdateOptions updateOptions) override
    {
        writes.append(QStringLiteral("updateUser(%1)").arg(user.dbId));
        updatedUsers.append({user, updateOptions});
        userDbIds.insert(user.dbId);
        co_return;
    }
    QCoro::Task<> removeUser(qint32 dbId) override
    {
        writes.append(QStringLiteral("removeUser(%1)").arg(dbId));
        userDbIds.remove(dbId);
        co_return;
    }
    QCoro::Task<std::optional<Lumora::Account>> getAccount(qint32 accountDbId) override
    {
        co_return accounts.value(accountDbId);
    }
    QCoro::Task<> addOrUpdateAccount(Lumora::Account account) override
    {
        writes.append(QStringLiteral("addOrUpdateAccount(%1)").arg(account.dbId));
        if (!userDbIds.contains(account.userDbId))
            throw Lumora::CacheError::accountNotFound(account.dbId);
        storedAccounts.append(account);
        accounts.set(account.dbId, account);
        co_return;
    }
    QCoro::Task<> updateAvailableDrives(QList<Lumora::AvailableDrive> availableDrives, qint32 forUserDbId) override
    {
        writes.append(QStringLiteral("updateAvailableDrives(%1)").arg(forUserDbId));
        if (!userDbIds.contains(forUserDbId))
            throw Lumora::CacheError::userNotFound(forUserDbId);
        storedAvailableDrives.append({availableDrives, forUserDbId});
        co_return;
    }
    QCoro::Task<> removeDrive(qint32 driveDbId, qint32 accountDbId, qint32 userDbId) override
    {
        writes.append(QStringLiteral("removeDrive(%1, %2, %3)").arg(driveDbId).arg(accountDbId).arg(userDbId));
        co_return;
    }
    QCoro::Task<> updateErrors(QList<Lumora::ErrorInfo> errors) override
    {
        writes.append(QStringLiteral("updateErrors(%1)").arg(errors.size()));
        if (failErrorWrites)
            throw Lumora::CacheError::synchroNotFound(errors.isEmpty() ? 0 : errors.first().synchroDbId);
        storedErrorLists.append(errors);
        co_return;
    }
};

} // namespace LumoraTest
