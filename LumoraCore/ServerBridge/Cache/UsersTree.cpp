/*
 * Searches the tree of users, accounts, drives and synchronisations and flattens it into lists.
 * The find functions return a path of keys, which at() turns into a reference, while the shared
 * functions return a pointer to a handle stored in the tree. The append functions and context
 * builders produce flat records that join an item's handle with those of its owners, and
 * showsSameSynchroNodes() tells whether such a list still matches the tree. A path or pointer must
 * be used with the tree it came from, before that tree is altered.
 */
#include "LumoraCore/ServerBridge/Cache/UsersTree.h"

#include <type_traits>

namespace Lumora::UsersTree {

namespace {

// A whole-tree list: each user's records, user after user in stored order.
template <class Record>
QList<Record> eachUser(const Users &users, void (*append)(const Platform::Shared<User> &, QList<Record> &))
{
    QList<Record> records;
    // The handles are iterated rather than the values, because append puts the user's own handle
    // into its records.
    for (const auto &[userKey, user] : users.sharedEntries())
        append(user, records);
    return records;
}

// Calls visit(path, synchro) for every synchronisation until it returns true.
template <class Visit>
std::optional<SynchroPath> firstSynchro(const Users &users, Visit visit)
{
    for (const auto &[userKey, user] : users)
        for (const auto &[accountKey, account] : user.accounts)
            for (const auto &[driveKey, drive] : account.drives)
                for (const auto &[synchroKey, synchro] : drive.synchros) {
                    // The braces nest from the outermost owner inwards. For user 1, account 2,
                    // drive 3 and synchronisation 4, path.owner.owner.user is 1, path.owner.drive
                    // is 3 and path.synchro is 4.
                    const SynchroPath path{{{userKey, accountKey}, driveKey}, synchroKey};
                    if (visit(path, synchro))
                        return path;
                }
    return std::nullopt;
}

// These overloads let firstShared() step down one level whatever the node's type. They return
// references, so a handle found through them lies in the tree and not in a temporary copy.
const auto &childrenOf(const User &user)
{
    return user.accounts;
}
const auto &childrenOf(const Account &account)
{
    return account.drives;
}
const auto &childrenOf(const Drive &drive)
{
    return drive.synchros;
}

// The first handle of a Value with that id, descending from the dictionary level by level in
// stored order. A search on every call (a hot path): no allocation, no type erasure.
template <class Value, class Dictionary>
const Platform::Shared<Value> *firstShared(const Dictionary &dictionary, qint32 id)
{
    // The return type of findShared() tells at compile time whether this dictionary holds the
    // wanted type. If so, one lookup by key settles it; otherwise the search goes into the
    // children of each entry. A Synchro sought from Users passes through accounts and drives, then
    // is looked up once in each drive until found.
    if constexpr (std::is_same_v<decltype(dictionary.findShared(id)), const Platform::Shared<Value> *>) {
        return dictionary.findShared(id);
    } else {
        for (const auto &[key, value] : dictionary)
            if (const Platform::Shared<Value> *found = firstShared<Value>(childrenOf(value), id))
                return found;
        return nullptr;
    }
}

// One record per node of the synchronisation's activity, in stored order.
void appendNodes(const Platform::Shared<Synchro> &synchro, const Platform::Shared<Drive> &drive,
                 const Platform::Shared<Account> &account, const Platform::Shared<User> &user,
                 QList<SynchroNodeContext> &records)
{
    // The list may already hold records, so the room is counted from its current size: 10 records
    // and 5 nodes reserve 15.
    records.reserve(records.size() + qsizetype(synchro->synchNodes.size()));
    for (const auto &[nodeKey, node] : synchro->synchNodes.sharedEntries())
        records.append(SynchroNodeContext{node, synchro, drive, account, user});
}

} // namespace

std::optional<AccountPath> findAccount(const Users &users, qint32 accountDbId)
{
    // One lookup by key per user is enough, with no loop over accounts. Should two users hold the
    // same id, the first in stored order wins.
    for (const auto &[userKey, user] : users)
        if (user.accounts.contains(accountDbId))
            return AccountPath{userKey, accountDbId};
    return std::nullopt;
}

std::optional<DrivePath> findDrive(const Users &users, qint32 driveDbId)
{
    for (const auto &[userKey, user] : users)
        for (const auto &[accountKey, account] : user.accounts)
            if (account.drives.contains(driveDbId))
                return DrivePath{{userKey, accountKey}, driveDbId};
    return std::nullopt;
}

std::optional<SynchroPath> findSynchro(const Users &users, qint32 synchroDbId)
{
    for (const auto &[userKey, user] : users)
        for (const auto &[accountKey, account] : user.accounts)
            for (const auto &[driveKey, drive] : account.drives)
                if (drive.synchros.contains(synchroDbId))
                    return SynchroPath{{{userKey, accountKey}, driveKey}, synchroDbId};
    return std::nullopt;
}

std::optional<SynchroPath> findSynchroHoldingError(const Users &users, qint32 errorDbId)
{
    // Errors are keyed inside each synchronisation, so the id alone gives no way down the tree and
    // the synchronisations are tried in turn until one holds it.
    return firstSynchro(
        users, [errorDbId](const SynchroPath &, const Synchro &synchro) { return synchro.errors.contains(errorDbId); });
}

std::optional<qint32> findUserHoldingAvailableDrive(const Users &users, qint32 driveId)
{
    // Available drives hang directly off the user, apart from the drives under its accounts, so
    // only the user's key is needed to reach one.
    for (const auto &[userKey, user] : users)
        if (user.availableDrives.contains(driveId))
            return userKey;
    return std::nullopt;
}

// For all the at() overloads the path must exist in the given tree, since the lookups are
// dereferenced without a check. Take it from a search on the same tree and do not keep it across a
// removal.
const Account &at(const Users &users, const AccountPath &path)
{
    return *users.find(path.user)->accounts.find(path.account);
}

Account &at(Users &users, const AccountPath &path)
{
    return *users.find(path.user)->accounts.find(path.account);
}

const Drive &at(const Users &users, const DrivePath &path)
{
    return *at(users, path.owner).drives.find(path.drive);
}

Drive &at(Users &users, const DrivePath &path)
{
    return *at(users, path.owner).drives.find(path.drive);
}

const Synchro &at(const Users &users, const SynchroPath &path)
{
    return *at(users, path.owner).synchros.find(path.synchro);
}

Synchro &at(Users &users, const SynchroPath &path)
{
    return *at(users, path.owner).synchros.find(path.synchro);
}

const Platform::Shared<User> *sharedUser(const Users &users, qint32 userDbId)
{
    return users.findShared(userDbId);
}

// The lookups with a full set of keys build on one another, one level each, and give null as soon
// as a level is missing. An account id that exists only under another user therefore yields null,
// unlike in the searches by a single id.
const Platform::Shared<Account> *sharedAccount(const Users &users, qint32 userDbId, qint32 accountDbId)
{
    const Platform::Shared<User> *user = sharedUser(users, userDbId);
    return user ? (*user)->accounts.findShared(accountDbId) : nullptr;
}

const Platform::Shared<Drive> *sharedDrive(const Users &users, qint32 userDbId, qint32 accountDbId, qint32 driveDbId)
{
    const Platform::Shared<Account> *found = sharedAccount(users, userDbId, accountDbId);
    return found ? (*found)->drives.findShared(driveDbId) : nullptr;
}

const Platform::Shared<Synchro> *sharedSynchro(const Users &users, qint32 userDbId, qint32 accountDbId,
                                               qint32 driveDbId, qint32 synchroDbId)
{
    const Platform::Shared<Drive> *found = sharedDrive(users, userDbId, accountDbId, driveDbId);
    return found ? (*found)->synchros.findShared(synchroDbId) : nullptr;
}

// The searches hand back the handle they stop at rather than the path to it: one walk, no
// second descent by keys.
const Platform::Shared<Account> *sharedAccount(const Users &users, qint32 accountDbId)
{
    return firstShared<Account>(users, accountDbId);
}

const Platform::Shared<Drive> *sharedDrive(const Users &users, qint32 driveDbId)
{
    return firstShared<Drive>(users, driveDbId);
}

const Platform::Shared<Synchro> *sharedSynchro(const Users &users, qint32 synchroDbId)
{
    return firstShared<Synchro>(users, synchroDbId);
}

// The search starts at the user's accounts because firstShared() takes a dictionary, and it stays
// within this user.
const Platform::Shared<Synchro> *sharedSynchro(const User &user, qint32 synchroDbId)
{
    return firstShared<Synchro>(childrenOf(user), synchroDbId);
}

namespace {

template <class T>
const T *valueOf(const Platform::Shared<T> *handle)
{
    // The pointer leads to the value behind the handle, so it must not be kept once the tree may
    // have changed.
    return handle ? &handle->get() : nullptr;
}

template <class T>
std::optional<T> copyOf(const Platform::Shared<T> *handle)
{
    // The value is copied out, so the caller may keep it after the tree changes.
    return handle ? std::optional<T>(handle->get()) : std::nullopt;
}

} // namespace

const Account *account(const Users &users, qint32 userDbId, qint32 accountDbId)
{
    return valueOf(sharedAccount(users, userDbId, accountDbId));
}

const Drive *drive(const Users &users, qint32 userDbId, qint32 accountDbId, qint32 driveDbId)
{
    return valueOf(sharedDrive(users, userDbId, accountDbId, driveDbId));
}

const Synchro *synchro(const Users &users, qint32 userDbId, qint32 accountDbId, qint32 driveDbId, qint32 synchroDbId)
{
    return valueOf(sharedSynchro(users, userDbId, accountDbId, driveDbId, synchroDbId));
}

std::optional<Account> accountValue(const Users &users, qint32 accountDbId)
{
    return copyOf(sharedAccount(users, accountDbId));
}

std::optional<Drive> driveValue(const Users &users, qint32 driveDbId)
{
    return copyOf(sharedDrive(users, driveDbId));
}

std::optional<Synchro> synchroValue(const Users &users, qint32 synchroDbId)
{
    return copyOf(sharedSynchro(users, synchroDbId));
}

QList<SynchroPath> synchroPaths(const Users &users)
{
    QList<SynchroPath> paths;
    // The visitor returns false each time, so the walk covers the whole tree; the empty result of
    // firstSynchro() is of no use here.
    firstSynchro(users, [&paths](const SynchroPath &path, const Synchro &) {
        paths.append(path);
        return false;
    });
    return paths;
}

// The path must exist in this tree, as each handle is dereferenced without a check.
SynchroContext synchroContext(const Users &users, const SynchroPath &path)
{
    // The tree's own handles: nothing is copied.
    const Platform::Shared<User> &user = *users.findShared(path.owner.owner.user);
    const Platform::Shared<Account> &account = *user->accounts.findShared(path.owner.owner.account);
    const Platform::Shared<Drive> &drive = *account->drives.findShared(path.owner.drive);
    return SynchroContext{*drive->synchros.findShared(path.synchro), drive, account, user};
}

QList<SynchroContext> synchroContexts(const Users &users)
{
    return eachUser(users, &appendSynchroContexts);
}

std::optional<SynchroContext> synchroContext(const Users &users, qint32 synchroDbId)
{
    // The path is needed, not just the synchronisation's handle, because the record also takes the
    // handles of all its owners.
    const auto path = findSynchro(users, synchroDbId);
    return path ? std::optional(synchroContext(users, *path)) : std::nullopt;
}

QList<DriveContext> driveContexts(const Users &users)
{
    return eachUser(users, &appendDriveContexts);
}

QList<AvailableDriveContext> availableDriveContexts(const Users &users)
{
    return eachUser(users, &appendAvailableDriveContexts);
}

void appendSynchroContexts(const Platform::Shared<User> &user, QList<SynchroContext> &records)
{
    // A first pass only counts, so the list grows at most once for this user: drives with 2, 0 and
    // 3 synchronisations give a count of 5.
    qsizetype count = 0;
    for (const auto &[accountKey, account] : user->accounts)
        for (const auto &[driveKey, drive] : account.drives)
            count += qsizetype(drive.synchros.size());
    records.reserve(records.size() + count);
    for (const auto &[accountKey, account] : user->accounts.sharedEntries())
        for (const auto &[driveKey, drive] : account->drives.sharedEntries())
            for (const auto &[synchroKey, synchro] : drive->synchros.sharedEntries())
                records.append(SynchroContext{synchro, drive, account, user});
}

void appendDriveContexts(const Platform::Shared<User> &user, QList<DriveContext> &records)
{
    qsizetype count = 0;
    for (const auto &[accountKey, account] : user->accounts)
        count += qsizetype(account.drives.size());
    records.reserve(records.size() + count);
    for (const auto &[accountKey, account] : user->accounts.sharedEntries())
        for (const auto &[driveKey, drive] : account->drives.sharedEntries())
            records.append(DriveContext{drive, account, user});
}

void appendAvailableDriveContexts(const Platform::Shared<User> &user, QList<AvailableDriveContext> &records)
{
    records.reserve(records.size() + qsizetype(user->availableDrives.size()));
    for (const auto &[driveKey, availableDrive] : user->availableDrives.sharedEntries())
        records.append(AvailableDriveContext{availableDrive, user});
}

// The walk does not stop at the first match: each drive holding the id adds its nodes.
// showsSameSynchroNodes() walks in the same order and depends on it, so the two must change
// together.
void appendSynchroNodeContexts(const Platform::Shared<User> &user, qint32 synchroDbId,
                               QList<SynchroNodeContext> &records)
{
    for (const auto &[accountKey, account] : user->accounts.sharedEntries())
        for (const auto &[driveKey, drive] : account->drives.sharedEntries())
            if (const Platform::Shared<Synchro> *synchro = drive->synchros.findShared(synchroDbId))
                appendNodes(*synchro, drive, account, user, records);
}

// Tells whether the records are what appendSynchroNodeContexts() would produce now, without
// building that list. With runs of 3 and 2 nodes, next goes from 0 to 3 to 5, and only a list of
// exactly 5 records can pass.
bool showsSameSynchroNodes(const Platform::Shared<User> &user, qint32 synchroDbId,
                           const QList<SynchroNodeContext> &records)
{
    // Each synchronisation's nodes are one run of records sharing its owners' handles.
    qsizetype next = 0;
    for (const auto &[accountKey, account] : user->accounts.sharedEntries())
        for (const auto &[driveKey, drive] : account->drives.sharedEntries()) {
            const Platform::Shared<Synchro> *synchro = drive->synchros.findShared(synchroDbId);
            // A synchronisation without nodes added no records, so there is no run to compare and
            // next stays put.
            if (!synchro || (*synchro)->synchNodes.isEmpty())
                continue;
            // The tree has a further run but the records are used up; this check also keeps the
            // index below in range.
            if (next >= records.size())
                return false;
            // The first record stands for its whole run. The synchronisation must be the very same
            // shared value, which covers its nodes, while the owners are compared by their own
            // fields only, so a change in a sibling synchronisation does not count as a
            // difference.
            const SynchroNodeContext &first = records[next];
            if (!first.synchro.isSharedWith(*synchro) || !sameOwnFields(*first.drive, *drive) ||
                !sameOwnFields(*first.account, *account) || !sameOwnFields(*first.user, *user))
                return false;
            next += qsizetype((*synchro)->synchNodes.size());
        }
    // Records left over, or a last run cut short, make the two differ.
    return next == records.size();
}

namespace {

// Compares two nodes while ignoring the named child dictionaries: a copy of a takes over those of
// b, so only the other fields can still differ. Two drives that differ just in their synchros are
// equal here; a difference in another compared field makes them unequal.
template <class T, class... Children>
bool equalApartFrom(const T &a, const T &b, Children T::*...children)
{
    if (&a == &b)
        return true;
    // The children are shared handles: taking the other's makes their comparison one of identity.
    T probe = a;
    ((probe.*children = b.*children), ...);
    return probe == b;
}

} // namespace

// Both dictionaries under a user have to be named. One left out would take part in the comparison,
// and a change deep in the tree would then count as a change of the user itself.
bool sameOwnFields(const User &a, const User &b)
{
    return equalApartFrom(a, b, &User::accounts, &User::availableDrives);
}

bool sameOwnFields(const Account &a, const Account &b)
{
    return equalApartFrom(a, b, &Account::drives);
}

bool sameOwnFields(const Drive &a, const Drive &b)
{
    return equalApartFrom(a, b, &Drive::synchros);
}

QList<SynchroNodeContext> synchroNodeContexts(const SynchroContext &context)
{
    QList<SynchroNodeContext> contexts;
    // The context already carries the handles a record needs, so the tree is not searched again.
    appendNodes(context.synchro, context.drive, context.account, context.user, contexts);
    return contexts;
}

} // namespace Lumora::UsersTree
