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

    QCoro::Task<std::optional<Lumora::Synchro>> getSynchro(qint32 synchroDbId) override;
    QCoro::Task<> updateSynchro(Lumora::Synchro synchro) override;
    QCoro::Task<> removeSynchro(qint32 synchroDbId) override;
    QCoro::Task<> updateUser(Lumora::User user, Lumora::User::UpdateOptions updateOptions) override;
    QCoro::Task<> removeUser(qint32 dbId) override;
    QCoro::Task<std::optional<Lumora::Account>> getAccount(qint32 accountDbId) override;
    QCoro::Task<> addOrUpdateAccount(Lumora::Account account) override;
    QCoro::Task<> updateAvailableDrives(QList<Lumora::AvailableDrive> availableDrives, qint32 forUserDbId) override;
    QCoro::Task<> removeDrive(qint32 driveDbId, qint32 accountDbId, qint32 userDbId) override;
    QCoro::Task<> updateErrors(QList<Lumora::ErrorInfo> errors) override;
};

} // namespace LumoraTest
