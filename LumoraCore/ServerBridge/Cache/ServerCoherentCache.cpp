/*
 * Keeps the users tree in m_users and answers lookups with copies taken from it. A failing change
 * throws a logged CacheError before it writes to the tree; a successful one writes, then publishes
 * through notifyUpdate() or notifyUpdateKeepingPlaces(). Updated accounts, drives and
 * synchronisations pass through the store functions, which place a value by its own parent ids,
 * and some removals join them through change(). m_synchroPlaces and m_drivePlaces remember where
 * entities were found, so a write that adds, removes or moves one must end in notifyUpdate(),
 * which clears them. Removals also forget the conversions recorded for the synchronisations
 * concerned.
 */
#include "LumoraCore/ServerBridge/Cache/ServerCoherentCache.h"

namespace Lumora {

using namespace UsersTree;

// The container is dereferenced here, so it must not be null. Only a raw pointer to it is kept,
// with a weak handle on its lifetime beside it to tell later whether it still exists.
ServerCoherentCache::ServerCoherentCache(QuorvantixDI::SimpleResolvable *container)
    : m_container(container), m_containerLifetime(container->lifetime()),
      m_vfsConversionCache(std::nullopt, std::nullopt, container), m_logger(Logger::cacheCategory(), *container)
{
}

// Queries

QCoro::Task<ServerCoherentCache::Users> ServerCoherentCache::getUsers()
{
    // A copy spelled out: GCC 12 moves from a member named in co_return.
    co_return Users(m_users);
}

QCoro::Task<std::optional<User>> ServerCoherentCache::getUserByApiId(qint32 apiId)
{
    // The tree is keyed by dbId, so a search by userId has to walk the users; the first match in
    // stored order wins.
    for (const auto &[key, user] : m_users)
        if (user.userId == apiId)
            co_return user;
    co_return std::nullopt;
}

QCoro::Task<std::optional<User>> ServerCoherentCache::getUserByDbId(qint32 dbId)
{
    co_return m_users.value(dbId);
}

QCoro::Task<std::optional<User>> ServerCoherentCache::getFirstAvailableUser()
{
    // The first stored, connected or not.
    if (m_users.isEmpty())
        co_return std::nullopt;
    co_return m_users.at(0).second;
}

QCoro::Task<std::optional<Account>> ServerCoherentCache::getAccount(qint32 accountDbId, qint32 userDbId)
{
    // The tree helpers take the outermost id first, the reverse of this method's parameters. All
    // are qint32, so the compiler would not notice a swap.
    const Account *found = account(m_users, userDbId, accountDbId);
    // A copy leaves the method, not the pointer, which a later write to the tree could leave
    // dangling.
    co_return found ? std::optional(*found) : std::nullopt;
}

QCoro::Task<std::optional<Account>> ServerCoherentCache::getAccount(qint32 accountDbId)
{
    co_return accountValue(m_users, accountDbId);
}

QCoro::Task<std::optional<Drive>> ServerCoherentCache::getDrive(qint32 driveDbId, qint32 accountDbId, qint32 userDbId)
{
    const Drive *found = drive(m_users, userDbId, accountDbId, driveDbId);
    co_return found ? std::optional(*found) : std::nullopt;
}

QCoro::Task<std::optional<Drive>> ServerCoherentCache::getDrive(qint32 driveDbId)
{
    co_return driveValue(m_users, driveDbId);
}

QCoro::Task<std::optional<AvailableDrive>> ServerCoherentCache::getAvailableDrive(qint32 driveDb, qint32 userDbId)
{
    // The const find() reads without detaching; the other overload would copy shared data merely
    // to look at it.
    const User *user = std::as_const(m_users).find(userDbId);
    co_return user ? user->availableDrives.value(driveDb) : std::nullopt;
}

QCoro::Task<std::optional<AvailableDrive>> ServerCoherentCache::getAvailableDrive(qint32 driveDb)
{
    const auto userKey = findUserHoldingAvailableDrive(m_users, driveDb);
    // The key was found in this same tree with no suspension in between, so find() cannot return
    // null here.
    co_return userKey ? std::as_const(m_users).find(*userKey)->availableDrives.value(driveDb) : std::nullopt;
}

QCoro::Task<std::optional<Synchro>> ServerCoherentCache::getSynchro(qint32 synchroDbId, qint32 driveDbId,
                                                                    qint32 accountDbId, qint32 userDbId)
{
    const Synchro *found = synchro(m_users, userDbId, accountDbId, driveDbId, synchroDbId);
    co_return found ? std::optional(*found) : std::nullopt;
}

QCoro::Task<std::optional<Synchro>> ServerCoherentCache::getSynchro(qint32 synchroDbId)
{
    const Synchro *found = locateSynchro(synchroDbId);
    co_return found ? std::optional(*found) : std::nullopt;
}

// The returned pointer leads into m_users: copy the value before anything changes the tree or the
// coroutine suspends.
const Synchro *ServerCoherentCache::locateSynchro(qint32 synchroDbId) const
{
    // A remembered place is looked up again rather than trusted, and one that no longer resolves
    // falls through to the full search, which overwrites it.
    if (const auto place = m_synchroPlaces.constFind(synchroDbId); place != m_synchroPlaces.cend()) {
        const UsersTree::SynchroPath &path = *place;
        if (const Synchro *found =
                synchro(m_users, path.owner.owner.user, path.owner.owner.account, path.owner.drive, path.synchro))
            return found;
    }
    const auto path = findSynchro(m_users, synchroDbId);
    if (!path)
        return nullptr;
    m_synchroPlaces.insert(synchroDbId, *path);
    return &at(m_users, *path);
}

QCoro::Task<QList<SynchroContext>> ServerCoherentCache::getSynchroContexts()
{
    co_return synchroContexts(m_users);
}

QCoro::Task<std::optional<SynchroContext>> ServerCoherentCache::getSynchroContext(qint32 synchroDbId)
{
    co_return synchroContext(m_users, synchroDbId);
}

QCoro::Task<QList<SynchroNodeContext>> ServerCoherentCache::getSynchroNodeContexts(qint32 synchroDbId)
{
    const auto context = synchroContext(m_users, synchroDbId);
    // An unknown synchronisation gives an empty list, the same answer as one without nodes.
    co_return context ? synchroNodeContexts(*context) : QList<SynchroNodeContext>();
}

// Users

QCoro::Task<> ServerCoherentCache::addUser(User user)
{
    m_users.set(user.dbId, std::move(user));
    notifyUpdate();
    co_return;
}

QCoro::Task<> ServerCoherentCache::removeUser(qint32 dbId)
{
    // The removed user is kept in the coroutine's frame, so the loops below can suspend without
    // depending on the tree. Subscribers see the user gone before its conversions are forgotten,
    // and an unknown id still publishes.
    const std::optional<User> removed = m_users.remove(dbId);
    notifyUpdate();
    if (!removed)
        co_return;
    for (const auto &[accountKey, account] : removed->accounts)
        for (const auto &[driveKey, drive] : account.drives)
            co_await clearConversions(drive);
}

QCoro::Task<> ServerCoherentCache::updateUser(User user, User::UpdateOptions updateOptions)
{
    if (User *stored = m_users.find(user.dbId)) {
        // An empty result from updated() leaves the stored user untouched, yet the tree is
        // published either way.
        if (auto updated = stored->updated(user, updateOptions))
            *stored = std::move(*updated);
    } else {
        m_users.set(user.dbId, std::move(user));
    }
    notifyUpdate();
    co_return;
}

QCoro::Task<> ServerCoherentCache::updateAvailableDrives(QList<AvailableDrive> availableDrives, qint32 forUserDbId)
{
    if (!m_users.contains(forUserDbId))
        throw logged(CacheError::userNotFound(forUserDbId), "updateAvailableDrives(_:forUserDbId:)");
    // In place: the rest of the user stays as it is. A driveId listed twice keeps its first
    // place and its last value.
    User *stored = m_users.find(forUserDbId);
    // Emptied first, so drives missing from the new list disappear; an empty list leaves the user
    // with none.
    stored->availableDrives = {};
    for (AvailableDrive &availableDrive : availableDrives)
        stored->availableDrives.set(availableDrive.driveId, std::move(availableDrive));
    notifyUpdate();
    co_return;
}

// Accounts

QCoro::Task<> ServerCoherentCache::addOrUpdateAccount(Account account)
{
    storeAccount(std::move(account));
    co_return;
}

QCoro::Task<> ServerCoherentCache::removeAccount(qint32 accountDbId)
{
    // Every user holding the account loses it, not only the first.
    QList<Drive> removedDrives;
    for (const qint32 userKey : m_users.keys()) {
        // Users without it are left alone, so they stay shared with the published tree.
        if (!std::as_const(m_users).find(userKey)->accounts.contains(accountDbId))
            continue;
        if (auto removed = m_users.find(userKey)->accounts.remove(accountDbId))
            for (const auto &[driveKey, drive] : removed->drives)
                removedDrives.append(drive);
    }
    // Published once after all users are handled, even when none held the account. The conversions
    // follow, read from the copies gathered above, since the tree no longer has these drives.
    notifyUpdate();
    for (const Drive &drive : removedDrives)
        co_await clearConversions(drive);
}

// Drives

QCoro::Task<> ServerCoherentCache::addDrive(Drive drive, qint32 accountDbId)
{
    // Placed by the argument, not by the drive's own accountDbId. Checked before writing: a write
    // detaches the path even when it then fails.
    const User *user = std::as_const(m_users).find(drive.userDbId);
    if (!user)
        throw logged(CacheError::userNotFound(drive.userDbId), "addDrive(_:accountDbId:)");
    if (!user->accounts.contains(accountDbId))
        throw logged(CacheError::accountNotFound(accountDbId), "addDrive(_:accountDbId:)");
    m_users.find(drive.userDbId)->accounts.find(accountDbId)->drives.set(drive.driveDbId, std::move(drive));
    notifyUpdate();
    co_return;
}

QCoro::Task<> ServerCoherentCache::removeDrive(qint32 driveDbId, qint32 accountDbId, qint32 userDbId)
{
    // A missing account ends the call quietly and publishes nothing, whereas a missing drive in a
    // known account still publishes.
    const Account *held = account(std::as_const(m_users), userDbId, accountDbId);
    if (!held)
        co_return;
    std::optional<Drive> removed;
    // Checked through the const view first, so that an absent drive does not detach the path to
    // its account.
    if (held->drives.contains(driveDbId))
        removed = m_users.find(userDbId)->accounts.find(accountDbId)->drives.remove(driveDbId);
    notifyUpdate();
    if (removed)
        co_await clearConversions(*removed);
}

QCoro::Task<> ServerCoherentCache::removeDrive(qint32 driveDbId)
{
    const auto path = findDrive(m_users, driveDbId);
    if (!path)
        throw logged(CacheError::driveNotFound(driveDbId), "removeDrive(driveDbId:)");
    // Copied before the change drops it from the tree, because its synchronisation ids are still
    // needed for clearing conversions.
    const Drive removed = at(std::as_const(m_users), *path);
    // change() publishes by itself. If the account does not sit where its own ids point, it edits
    // a copy and passes that to storeAccount().
    change(path->owner, [driveDbId](Account &account) { account.drives.remove(driveDbId); });
    co_await clearConversions(removed);
}

QCoro::Task<> ServerCoherentCache::updateDrive(Drive drive)
{
    storeDrive(std::move(drive));
    co_return;
}

// Synchronisations

QCoro::Task<> ServerCoherentCache::addSynchro(Synchro synchro)
{
    storeSynchro(std::move(synchro), "addSynchro(_:)");
    co_return;
}

QCoro::Task<> ServerCoherentCache::removeSynchro(qint32 synchroDbId, qint32 driveDbId)
{
    // Forgotten first, so also when the synchronisation turns out not to be here.
    co_await m_vfsConversionCache->removeConversion(synchroDbId);
    static constexpr char caller[] = "removeSynchro(synchroDbId:driveDbId:)";
    // Looked up after the await: the tree may change while the coroutine is suspended, and a path
    // taken earlier could be stale.
    const auto path = findDrive(m_users, driveDbId);
    if (!path)
        throw logged(CacheError::driveNotFound(driveDbId), caller);
    // Removing an absent key would still publish, so the absence is reported before anything is
    // written. The conversion has been forgotten by then all the same.
    if (!at(std::as_const(m_users), *path).synchros.contains(synchroDbId))
        throw logged(CacheError::synchroNotFound(synchroDbId), caller);
    change(*path, [synchroDbId](Drive &drive) { drive.synchros.remove(synchroDbId); });
}

QCoro::Task<> ServerCoherentCache::removeSynchro(qint32 synchroDbId)
{
    co_await m_vfsConversionCache->removeConversion(synchroDbId);
    // Searched only after the await, for the same reason as in the overload above; the path's
    // owner is the drive to edit.
    const auto path = findSynchro(m_users, synchroDbId);
    if (!path)
        throw logged(CacheError::synchroNotFound(synchroDbId), "removeSynchro(synchroDbId:)");
    change(path->owner, [synchroDbId](Drive &drive) { drive.synchros.remove(synchroDbId); });
}

QCoro::Task<> ServerCoherentCache::updateSynchro(Synchro synchro)
{
    // Differs from addSynchro() only in the name given to the log: both add or replace.
    storeSynchro(std::move(synchro), kUpdateSynchro);
    co_return;
}

// The write path

namespace {

// Storing a value equal to the one held changes nothing; skipping the write keeps every object of
// the tree, so each observer's de-duplication stops at identity instead of comparing contents.
template <class Key, class Value>
bool holdsEqual(const Platform::OrderedDictionary<Key, Value> &dictionary, const Key &key, const Value &value)
{
    const Value *held = dictionary.find(key);
    return held && *held == value;
}

} // namespace

// The account goes under the user named by its userDbId, wherever else it may be held. An equal
// value skips the write but not the publication.
void ServerCoherentCache::storeAccount(Account account)
{
    const User *user = std::as_const(m_users).find(account.userDbId);
    if (!user)
        throw logged(CacheError::accountNotFound(account.dbId), "addOrUpdateAccount(_:)");
    if (!holdsEqual(user->accounts, account.dbId, account))
        m_users.find(account.userDbId)->accounts.set(account.dbId, std::move(account));
    notifyUpdate();
}

void ServerCoherentCache::storeDrive(Drive drive)
{
    const auto path = findAccount(m_users, drive.accountDbId);
    if (!path)
        throw logged(CacheError::accountNotFound(drive.accountDbId), "updateDrive(drive:)");
    // An equal drive may be skipped only if its account sits in place. Otherwise storing the
    // account would put it elsewhere, which is a change even though the drive is the same.
    if (storesInPlace(*path) && holdsEqual(at(std::as_const(m_users), *path).drives, drive.driveDbId, drive)) {
        notifyUpdate();
        return;
    }
    change(*path, [&drive](Account &account) { account.drives.set(drive.driveDbId, std::move(drive)); });
}

// Finds the drive by the synchronisation's driveDbId, from the remembered place if it still
// resolves, and writes there. Say synchronisation 7 belongs to drive 12: adding it ends in
// notifyUpdate(), which drops the place just remembered; the next update of 7 searches again and
// keeps the place, and later updates reuse it until an entity is added, removed or moved.
void ServerCoherentCache::storeSynchro(Synchro synchro, const char *caller)
{
    std::optional<DrivePath> path;
    if (const auto place = m_drivePlaces.constFind(synchro.driveDbId);
        place != m_drivePlaces.cend() && drive(m_users, place->owner.user, place->owner.account, place->drive))
        path = *place;
    if (!path) {
        path = findDrive(m_users, synchro.driveDbId);
        if (!path)
            throw logged(CacheError::driveNotFound(synchro.driveDbId), caller);
        // A drive out of place is copied, changed and stored again by storeDrive(), which
        // publishes, hence the return. Its place is not remembered, so a remembered place needs no
        // such check.
        if (!storesInPlace(*path)) {
            change(*path, [&synchro](Drive &drive) { drive.synchros.set(synchro.dbId, std::move(synchro)); });
            return;
        }
        m_drivePlaces.insert(synchro.driveDbId, *path);
    }
    // The common case, a synchronisation written back where it sits: placed once, written in place.
    const Synchro *held = at(std::as_const(m_users), *path).synchros.find(synchro.dbId);
    // Taken before the write, because the write may replace the object that held points to.
    // Replacing a value under its existing id moves nothing, so the remembered places stay valid;
    // a new id could change which match comes first.
    const bool known = held != nullptr;
    if (!known || !(*held == synchro))
        at(m_users, *path).synchros.set(synchro.dbId, std::move(synchro));
    if (known)
        notifyUpdateKeepingPlaces();
    else
        notifyUpdate();
}

// The path must come from the current tree, since at() returns a reference and has no way to
// report a missing entry.
bool ServerCoherentCache::storesInPlace(const AccountPath &path) const
{
    const Account &held = at(m_users, path);
    return path.user == held.userDbId && path.account == held.dbId;
}

// Checks the whole chain upwards. Drive 12 under account 3 of user 1 is in place if its
// accountDbId is 3, the account's own ids are 3 and 1, and findAccount() for 3 leads to user 1. If
// it led to user 2 instead, a store would land there, so the answer is false.
bool ServerCoherentCache::storesInPlace(const DrivePath &path) const
{
    const Drive &held = at(m_users, path);
    return path.drive == held.driveDbId && findAccount(m_users, held.accountDbId) == path.owner &&
           storesInPlace(path.owner);
}

bool ServerCoherentCache::storesInPlace(const SynchroPath &path) const
{
    const Synchro &held = at(m_users, path);
    // findDrive() must lead back to this very drive, as another one with the same id may come
    // first.
    return path.synchro == held.dbId && findDrive(m_users, held.driveDbId) == path.owner && storesInPlace(path.owner);
}

// Publication

void ServerCoherentCache::notifyUpdate()
{
    // Looking a place up again would not notice that an added entity now comes first, so both maps
    // are emptied. This precedes the send, during which a subscriber may already look things up
    // and refill them from the new tree.
    m_synchroPlaces.clear();
    m_drivePlaces.clear();
    notifyUpdateKeepingPlaces();
}

void ServerCoherentCache::notifyUpdateKeepingPlaces()
{
    // Stored first: a subscriber that reads the snapshot meanwhile sees what it is being sent.
    // Sent from a local copy, which a change made by a subscriber cannot reach.
    const Users published = m_users;
    m_publishedUsers = published;
    m_usersSubject.send(published);
}

void ServerCoherentCache::notifyServerErrorsUpdate()
{
    // Same order as for the users: local copy, snapshot, then send. The remembered places are left
    // alone, as server errors are not part of the tree.
    const ServerErrors published = m_serverErrors;
    m_publishedServerErrors = published;
    m_serverErrorsSubject.send(published);
}

// Takes the drive by value, so the coroutine owns what it iterates over even if the tree changes
// while it is suspended.
QCoro::Task<> ServerCoherentCache::clearConversions(Drive drive)
{
    for (const auto &[synchroKey, synchro] : drive.synchros)
        co_await m_vfsConversionCache->removeConversion(synchroKey);
}

// Returns the error so that callers can log and throw in one expression. A failed removal of drive
// 12 logs "[LM] [Cache] removeDrive(driveDbId:) failed: driveNotFound(12)".
CacheError ServerCoherentCache::logged(CacheError error, const char *caller) const
{
    m_logger.error(QLatin1String(kFailurePrefix) + QLatin1String(caller) + QLatin1String(kFailureInfix) +
                   error.description());
    return error;
}

} // namespace Lumora
