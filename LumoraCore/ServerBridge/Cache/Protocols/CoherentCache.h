/*
 * Abstract access to the mirrored tree, in which each operation is a QCoro::Task, so a failure
 * reaches the caller when it awaits the result. A lookup that finds nothing gives an empty
 * optional or list rather than an error. Lookups that also take parent ids look only in that one
 * place, while those with a single id search the whole tree. Changes take whole values, and the
 * parent ids inside a value usually decide where it is stored.
 */
#pragma once

#include "LumoraCore/Models/DTOs/ErrorInfo.h"
#include "LumoraCore/Models/DTOs/SynchroContext.h"
#include "LumoraCore/Models/DTOs/User.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/SynchroNodeContext.h"
#include "Platform/Collections/OrderedDictionary.h"
#include "QuorvantixDI/TypeName.h"

#include <QCoro/QCoroTask>
#include <QList>

#include <optional>

namespace Lumora {

// Reads and changes the mirror of the engine's users → accounts → drives → synchronisations
// tree and of its server-level errors. Operations that can fail throw CacheError; refresh and
// clearAndRefresh also pass on the errors of the engine requests they make.
class CoherentCache {
public:
    using Users = Platform::OrderedDictionary<qint32, User>;

    virtual ~CoherentCache() = default;

    virtual QCoro::Task<Users> getUsers() = 0;
    // The two user lookups take the same id type, so the key they search by is in their name.
    virtual QCoro::Task<std::optional<User>> getUserByApiId(qint32 apiId) = 0;
    virtual QCoro::Task<std::optional<User>> getUserByDbId(qint32 dbId) = 0;
    virtual QCoro::Task<std::optional<User>> getFirstAvailableUser() = 0;
    // Stores the user under its dbId, so one already held with that id is replaced whole.
    virtual QCoro::Task<> addUser(User user) = 0;
    virtual QCoro::Task<> removeUser(qint32 dbId) = 0;
    // The options matter only for a user already held; an unknown one is stored as given.
    virtual QCoro::Task<> updateUser(User user, User::UpdateOptions updateOptions) = 0;
    // Replaces the user's whole list; drives absent from the new one are dropped.
    virtual QCoro::Task<> updateAvailableDrives(QList<AvailableDrive> availableDrives, qint32 forUserDbId) = 0;

    virtual QCoro::Task<std::optional<Account>> getAccount(qint32 accountDbId, qint32 userDbId) = 0;
    virtual QCoro::Task<std::optional<Account>> getAccount(qint32 accountDbId) = 0;
    virtual QCoro::Task<> addOrUpdateAccount(Account account) = 0;
    virtual QCoro::Task<> removeAccount(qint32 accountDbId) = 0;

    virtual QCoro::Task<std::optional<Drive>> getDrive(qint32 driveDbId, qint32 accountDbId, qint32 userDbId) = 0;
    virtual QCoro::Task<std::optional<Drive>> getDrive(qint32 driveDbId) = 0;
    // The user comes from the drive's userDbId, but the account comes from the argument.
    virtual QCoro::Task<> addDrive(Drive drive, qint32 accountDbId) = 0;
    // An account or drive that is not held is no failure here, whereas the form below throws
    // driveNotFound.
    virtual QCoro::Task<> removeDrive(qint32 driveDbId, qint32 accountDbId, qint32 userDbId) = 0;
    virtual QCoro::Task<> removeDrive(qint32 driveDbId) = 0;
    virtual QCoro::Task<> updateDrive(Drive drive) = 0;
    virtual QCoro::Task<std::optional<AvailableDrive>> getAvailableDrive(qint32 driveDb, qint32 userDbId) = 0;
    virtual QCoro::Task<std::optional<AvailableDrive>> getAvailableDrive(qint32 driveDb) = 0;

    virtual QCoro::Task<std::optional<Synchro>> getSynchro(qint32 synchroDbId, qint32 driveDbId, qint32 accountDbId,
                                                           qint32 userDbId) = 0;
    virtual QCoro::Task<std::optional<Synchro>> getSynchro(qint32 synchroDbId) = 0;
    virtual QCoro::Task<> addSynchro(Synchro synchro) = 0;
    virtual QCoro::Task<> removeSynchro(qint32 synchroDbId, qint32 driveDbId) = 0;
    virtual QCoro::Task<> removeSynchro(qint32 synchroDbId) = 0;
    // Also adds the synchronisation when its drive does not hold it yet.
    virtual QCoro::Task<> updateSynchro(Synchro synchro) = 0;
    virtual QCoro::Task<QList<SynchroContext>> getSynchroContexts() = 0;
    virtual QCoro::Task<std::optional<SynchroContext>> getSynchroContext(qint32 synchroDbId) = 0;
    virtual QCoro::Task<QList<SynchroNodeContext>> getSynchroNodeContexts(qint32 synchroDbId) = 0;

    virtual QCoro::Task<> addOrUpdateError(ErrorInfo error) = 0;
    virtual QCoro::Task<> updateErrors(QList<ErrorInfo> errors) = 0;
    virtual QCoro::Task<> removeError(qint32 errorDbId) = 0;
    virtual QCoro::Task<> clearErrors() = 0;
    virtual QCoro::Task<> refresh() = 0;
    virtual QCoro::Task<> clearAndRefresh() = 0;
};

} // namespace Lumora

// Names the interface for the container, so that callers can depend on it instead of on the
// implementation.
QX_DI_TYPE_NAME(Lumora::CoherentCache, "CoherentCache");
