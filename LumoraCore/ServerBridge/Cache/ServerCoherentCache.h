#pragma once

#include "LumoraCore/Logging/Logger.h"
#include "LumoraCore/ServerBridge/Cache/CoherentCacheObservable.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/CacheError.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/CoherentCache.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/VFSConversionCaching.h"
#include "LumoraCore/ServerBridge/Cache/UsersTree.h"
#include "Platform/Reactive/PassthroughSubject.h"
#include "QuorvantixDI/LazyInjectService.h"

namespace Lumora {

// The front end's mirror of the engine's users → accounts → drives → synchronisations tree and
// of its server-level errors. Every successful change publishes the whole tree (or the whole
// server-error dictionary) once, synchronously, before the operation goes on; nothing is
// replayed to a later subscriber. Each failure is logged before it is thrown and leaves the
// tree as it was. Lives on the GUI thread.
//
// A value stored through the update path lands where its own parent ids point: a synchronisation
// in the first drive with its driveDbId, a drive in the first account with its accountDbId, an
// account under the user of its userDbId. Where the held value already sits there, it is
// changed in place rather than copied out and written back. The tree is copy-on-write, so a
// change in place copies only the path from the tree to the value changed (with the handles of
// its siblings), and a publication shares the rest with every earlier one.
class ServerCoherentCache final : public CoherentCache, public CoherentCacheObservable {
public:
    using Users = CoherentCache::Users;
    using ServerErrors = CoherentCacheObservable::ServerErrors;

    static constexpr char kFailurePrefix[] = "[LM] [Cache] ";
    static constexpr char kFailureInfix[] = " failed: ";
    static constexpr char kErrorUpdatePartial[] = "[LM] Error cache update partial received=";
    static constexpr char kSkippedMissingSync[] = " skippedMissingSync=";

    explicit ServerCoherentCache(QuorvantixDI::SimpleResolvable *container);

    QCoro::Task<Users> getUsers() override;
    QCoro::Task<std::optional<User>> getUserByApiId(qint32 apiId) override;
    QCoro::Task<std::optional<User>> getUserByDbId(qint32 dbId) override;
    QCoro::Task<std::optional<User>> getFirstAvailableUser() override;
    QCoro::Task<> addUser(User user) override;
    QCoro::Task<> removeUser(qint32 dbId) override;
    QCoro::Task<> updateUser(User user, User::UpdateOptions updateOptions) override;
    QCoro::Task<> updateAvailableDrives(QList<AvailableDrive> availableDrives, qint32 forUserDbId) override;

    QCoro::Task<std::optional<Account>> getAccount(qint32 accountDbId, qint32 userDbId) override;
    QCoro::Task<std::optional<Account>> getAccount(qint32 accountDbId) override;
    QCoro::Task<> addOrUpdateAccount(Account account) override;
    QCoro::Task<> removeAccount(qint32 accountDbId) override;

    QCoro::Task<std::optional<Drive>> getDrive(qint32 driveDbId, qint32 accountDbId, qint32 userDbId) override;
    QCoro::Task<std::optional<Drive>> getDrive(qint32 driveDbId) override;
    QCoro::Task<> addDrive(Drive drive, qint32 accountDbId) override;
    QCoro::Task<> removeDrive(qint32 driveDbId, qint32 accountDbId, qint32 userDbId) override;
    QCoro::Task<> removeDrive(qint32 driveDbId) override;
    QCoro::Task<> updateDrive(Drive drive) override;
    QCoro::Task<std::optional<AvailableDrive>> getAvailableDrive(qint32 driveDb, qint32 userDbId) override;
    QCoro::Task<std::optional<AvailableDrive>> getAvailableDrive(qint32 driveDb) override;

    QCoro::Task<std::optional<Synchro>> getSynchro(qint32 synchroDbId, qint32 driveDbId, qint32 accountDbId,
                                                   qint32 userDbId) override;
    QCoro::Task<std::optional<Synchro>> getSynchro(qint32 synchroDbId) override;
    QCoro::Task<> addSynchro(Synchro synchro) override;
    QCoro::Task<> removeSynchro(qint32 synchroDbId, qint32 driveDbId) override;
    QCoro::Task<> removeSynchro(qint32 synchroDbId) override;
    QCoro::Task<> updateSynchro(Synchro synchro) override;
    QCoro::Task<QList<SynchroContext>> getSynchroContexts() override;
    QCoro::Task<std::optional<SynchroContext>> getSynchroContext(qint32 synchroDbId) override;
    QCoro::Task<QList<SynchroNodeContext>> getSynchroNodeContexts(qint32 synchroDbId) override;

    QCoro::Task<> addOrUpdateError(ErrorInfo error) override;
    QCoro::Task<> updateErrors(QList<ErrorInfo> errors) override;
    QCoro::Task<> removeError(qint32 errorDbId) override;
    QCoro::Task<> clearErrors() override;
    QCoro::Task<> refresh() override;
    QCoro::Task<> clearAndRefresh() override;
    // Forgets everything, conversions included, and publishes the empty tree once.
    QCoro::Task<> clear();

    Platform::Publisher<Users> usersPublisher() const override { return m_usersSubject.publisher(); }
    Platform::Publisher<ServerErrors> serverErrorsPublisher() const override
    {
        return m_serverErrorsSubject.publisher();
    }
    Users usersSnapshot() const override { return m_publishedUsers; }
    ServerErrors serverErrorsSnapshot() const override { return m_publishedServerErrors; }

private:
    static constexpr char kUpdateSynchro[] = "updateSynchro(_:)";

    // Publishes the tree. A write that may have added, removed or moved an entity first forgets
    // where the synchronisations and drives were found; the in-place write of a known
    // synchronisation keeps it.
    void notifyUpdate();
    void notifyUpdateKeepingPlaces();
    void notifyServerErrorsUpdate();
    // The first synchronisation with that id in stored order, found through the place it was
    // last found at while no entity was added, removed or moved since.
    const Synchro *locateSynchro(qint32 synchroDbId) const;
    QCoro::Task<> clearConversions(Drive drive);
    CacheError logged(CacheError error, const char *caller) const;

    // The write path. Each stores its value where the value's own parent ids point, publishes
    // once, or throws (logged) and changes nothing.
    void storeAccount(Account account);
    void storeDrive(Drive drive);
    void storeSynchro(Synchro synchro, const char *caller);
    // Whether storing the value held at the path would write it back to the same place.
    bool storesInPlace(const UsersTree::AccountPath &path) const;
    bool storesInPlace(const UsersTree::DrivePath &path) const;
    bool storesInPlace(const UsersTree::SynchroPath &path) const;
    // Changes the value held at the path and stores it through the write path.
    template <class Path, class Change>
    void change(const Path &path, Change change);
    void store(Account account) { storeAccount(std::move(account)); }
    void store(Drive drive) { storeDrive(std::move(drive)); }
    void store(Synchro synchro) { storeSynchro(std::move(synchro), kUpdateSynchro); }
    // Puts the error into the synchronisation; the first blocking condition stays.
    static void storeError(Synchro &synchro, const ErrorInfo &error);

    void addOrUpdateServerError(const ErrorInfo &error);
    std::optional<ErrorInfo> removeServerError(qint32 errorDbId);

    // The container, for jobs built after an await; throws once the container is gone.
    QuorvantixDI::SimpleResolvable *liveContainer() const;

    QuorvantixDI::SimpleResolvable *m_container;
    std::weak_ptr<const void> m_containerLifetime;
    QuorvantixDI::LazyInjectService<VFSConversionCaching> m_vfsConversionCache;
    Logger m_logger;
    Users m_users;
    // Where each synchronisation looked up by id was found (every engine signal about one
    // looks it up); valid until an entity is added, removed or moved.
    mutable QHash<qint32, UsersTree::SynchroPath> m_synchroPlaces;
    // Likewise the first drive with each id that a synchronisation was written into, when it
    // sits in place.
    QHash<qint32, UsersTree::DrivePath> m_drivePlaces;
    ServerErrors m_serverErrors;
    // As last sent; a write to the tree detaches from these.
    Users m_publishedUsers;
    ServerErrors m_publishedServerErrors;
    Platform::PassthroughSubject<Users> m_usersSubject;
    Platform::PassthroughSubject<ServerErrors> m_serverErrorsSubject;
};

template <class Path, class Change>
void ServerCoherentCache::change(const Path &path, Change change)
{
    if (storesInPlace(path)) {
        change(UsersTree::at(m_users, path));
        notifyUpdate();
        return;
    }
    auto copy = UsersTree::at(std::as_const(m_users), path);
    change(copy);
    store(std::move(copy));
}

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::ServerCoherentCache, "ServerCoherentCache");
