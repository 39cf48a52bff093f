/*
 * Answers questions about the users tree in two ways: static lookups that work on a tree passed
 * in, and publishers that run the matching lookup on each tree delivered. Entity publishers go
 * through handles, which drops unchanged objects, and then through events or values, which copy
 * the entity out. List publishers go through listPublisher and a memo that carries the chunks of
 * unchanged users from one tree to the next. The memos are shared between subscribers and hold
 * mutable state without a lock, so the trees must reach all of those subscribers one at a time.
 */
#include "LumoraCore/ServerBridge/Cache/Observation/UsersObservation.h"

#include "LumoraCore/ServerBridge/Cache/UsersTree.h"

#include <algorithm>

namespace Lumora {

namespace {

// Turns a handle pointer into a copy of the entity, which the caller may keep after the tree is
// gone; a null pointer, meaning not found, becomes an empty optional.
template <class T>
std::optional<T> copyOf(const Platform::Shared<T> *found)
{
    return found ? std::optional<T>(found->get()) : std::nullopt;
}

// Must stay a strict comparison: two nodes of the same date are then newer in neither direction,
// which the sort requires and which lets is_sorted accept ties.
bool newer(const SynchroNodeContext &a, const SynchroNodeContext &b)
{
    return a.node->date > b.node->date;
}

// Takes the nodes by value so that sorting leaves the caller's list alone. The sort is stable, so
// equal dates stay in the order they were gathered.
SynchroNodeContexts sortedNewestFirst(QList<SynchroNodeContext> nodes)
{
    std::stable_sort(nodes.begin(), nodes.end(), &newer);
    return nodes;
}

// The finish step for lists published in stored order: the gathering is already the result.
template <class List>
List asGathered(const List &gathered)
{
    return gathered;
}

SynchroNodeContexts newestFirst(const SynchroNodeContexts &gathered)
{
    // Activity is mostly stored newest first already: then the gathering itself is the list,
    // shared rather than copied.
    if (std::is_sorted(gathered.begin(), gathered.end(), &newer))
        return gathered;
    // Newest first can interleave the users, so their chunks are flattened before sorting. With
    // dates 5 and 3 from one user and 4 from the next, the gathering 5, 3, 4 fails the check above
    // and becomes 5, 4, 3.
    return sortedNewestFirst(gathered.toList());
}

// The last search's hit, for the tree it searched: one search per tree for all the subscribers
// of one id. The hit points into that tree, which the memo holds.
template <class T>
struct SearchMemo {
    // Empty until the first tree arrives; found is null until then too, and has to be tested
    // before this is dereferenced.
    std::optional<UsersObservation::Users> input;
    const Platform::Shared<T> *found = nullptr;
    // The users the search went through, the hit's user last.
    std::size_t searched = 0;
};

// Whether both trees start with the very same users, in the same order: a search that ended
// within them ends the same way in either.
bool sameLeadingUsers(const UsersObservation::Users &a, const UsersObservation::Users &b, std::size_t count)
{
    // A tree with fewer users than the search went through cannot match, and the loop below relies
    // on both having at least count entries.
    if (a.size() < count || b.size() < count)
        return false;
    auto mine = a.sharedEntries().begin();
    auto theirs = b.sharedEntries().begin();
    // Key and handle must both match at each place. With count 2, users 1, 2, 3 against 2, 3
    // differ at the first place, so removing a user ahead of the hit leads to a new search.
    for (std::size_t index = 0; index < count; ++index, ++mine, ++theirs)
        if (mine->first != theirs->first || !mine->second.isSharedWith(theirs->second))
            return false;
    return true;
}

// The memo the publishers of one id share, made for the first of them. An entry lives only as
// long as a publisher holds its memo: the expired ones go whenever a memo is asked for.
template <class Memo, class Make>
std::shared_ptr<Memo> sharedMemo(QHash<qint32, std::weak_ptr<Memo>> &memos, qint32 id, Make make)
{
    // Expired entries are swept here because nothing else removes them; without this the hash
    // would keep one dead entry for each id ever watched.
    memos.removeIf([](const auto &entry) { return entry.value().expired(); });
    // An id without an entry yields an empty weak pointer, whose lock is null, so a missing and an
    // expired memo take the same path.
    std::shared_ptr<Memo> memo = memos.value(id).lock();
    if (!memo) {
        memo = make();
        memos.insert(id, memo);
    }
    return memo;
}

} // namespace

// The state shared by the publishers of one observation. The three whole-tree lists are owned here
// and last as long as this struct, while the memos kept per id are only referred to weakly, so
// that ids no longer watched cost nothing lasting.
struct UsersObservation::ListMemos {
    template <class Record>
    static std::shared_ptr<UsersListMemo<Record>> make()
    {
        return std::make_shared<UsersListMemo<Record>>();
    }

    std::shared_ptr<UsersListMemo<AvailableDriveContext>> availableDrives = make<AvailableDriveContext>();
    std::shared_ptr<UsersListMemo<DriveContext>> drives = make<DriveContext>();
    std::shared_ptr<UsersListMemo<SynchroContext>> synchros = make<SynchroContext>();
    QHash<qint32, std::weak_ptr<UsersListMemo<SynchroNodeContext>>> nodes;
    QHash<qint32, std::weak_ptr<SearchMemo<Synchro>>> synchroSearches;
};

// The memos start empty and are filled by the first tree that reaches a publisher. Each publisher
// captures the memo it uses, so it keeps working after this observation is destroyed.
UsersObservation::UsersObservation(Platform::Publisher<Users> users)
    : m_users(std::move(users)), m_memos(std::make_shared<ListMemos>())
{
}

// The lookups

std::optional<User> UsersObservation::user(const Users &users, qint32 userDbId)
{
    return users.value(userDbId);
}

std::optional<Account> UsersObservation::account(const Users &users, qint32 userDbId, qint32 accountDbId)
{
    return copyOf(UsersTree::sharedAccount(users, userDbId, accountDbId));
}

std::optional<Account> UsersObservation::account(const Users &users, qint32 accountDbId)
{
    return copyOf(UsersTree::sharedAccount(users, accountDbId));
}

std::optional<Drive> UsersObservation::drive(const Users &users, qint32 userDbId, qint32 accountDbId, qint32 driveDbId)
{
    return copyOf(UsersTree::sharedDrive(users, userDbId, accountDbId, driveDbId));
}

std::optional<Drive> UsersObservation::drive(const Users &users, qint32 driveDbId)
{
    return copyOf(UsersTree::sharedDrive(users, driveDbId));
}

std::optional<Synchro> UsersObservation::synchro(const Users &users, qint32 userDbId, qint32 accountDbId,
                                                 qint32 driveDbId, qint32 synchroDbId)
{
    return copyOf(UsersTree::sharedSynchro(users, userDbId, accountDbId, driveDbId, synchroDbId));
}

std::optional<Synchro> UsersObservation::synchro(const Users &users, qint32 synchroDbId)
{
    return copyOf(UsersTree::sharedSynchro(users, synchroDbId));
}

// This and the two lookups below build the full list on each call, without the memos, so they suit
// a first value better than repeated use.
AvailableDriveContexts UsersObservation::allAvailableDrives(const Users &users)
{
    return UsersTree::availableDriveContexts(users);
}

DriveContexts UsersObservation::allDrives(const Users &users)
{
    return UsersTree::driveContexts(users);
}

SynchroContexts UsersObservation::allSynchros(const Users &users)
{
    return UsersTree::synchroContexts(users);
}

// Gathers from every user before sorting, as the id may occur under more than one. Nodes of equal
// date therefore stay in user order, then in stored order within a user.
SynchroNodeContexts UsersObservation::synchroNodes(const Users &users, qint32 synchroDbId)
{
    QList<SynchroNodeContext> nodes;
    for (const auto &[userKey, user] : users.sharedEntries())
        UsersTree::appendSynchroNodeContexts(user, synchroDbId, nodes);
    return sortedNewestFirst(std::move(nodes));
}

// The publishers

Platform::Publisher<UsersObservation::Handle<User>> UsersObservation::userHandles(qint32 userDbId) const
{
    // The lookup returns a pointer into the tree it is given; handles copies that handle before
    // the mapping ends, so the pointer never outlives the tree.
    return handles<User>([userDbId](const Users &users) { return UsersTree::sharedUser(users, userDbId); });
}

Platform::Publisher<UsersObservation::Handle<Account>> UsersObservation::accountHandles(qint32 userDbId,
                                                                                        qint32 accountDbId) const
{
    return handles<Account>(
        [userDbId, accountDbId](const Users &users) { return UsersTree::sharedAccount(users, userDbId, accountDbId); });
}

Platform::Publisher<UsersObservation::Handle<Account>> UsersObservation::accountHandles(qint32 accountDbId) const
{
    return handles<Account>([accountDbId](const Users &users) { return UsersTree::sharedAccount(users, accountDbId); });
}

Platform::Publisher<UsersObservation::Handle<Drive>> UsersObservation::driveHandles(qint32 userDbId, qint32 accountDbId,
                                                                                    qint32 driveDbId) const
{
    return handles<Drive>([userDbId, accountDbId, driveDbId](const Users &users) {
        return UsersTree::sharedDrive(users, userDbId, accountDbId, driveDbId);
    });
}

Platform::Publisher<UsersObservation::Handle<Drive>> UsersObservation::driveHandles(qint32 driveDbId) const
{
    return handles<Drive>([driveDbId](const Users &users) { return UsersTree::sharedDrive(users, driveDbId); });
}

Platform::Publisher<UsersObservation::Handle<Synchro>>
UsersObservation::synchroHandles(qint32 userDbId, qint32 accountDbId, qint32 driveDbId, qint32 synchroDbId) const
{
    return handles<Synchro>([userDbId, accountDbId, driveDbId, synchroDbId](const Users &users) {
        return UsersTree::sharedSynchro(users, userDbId, accountDbId, driveDbId, synchroDbId);
    });
}

// Remembers where the last search ended, so a new tree is searched again only if something changed
// up to that point. If the hit was in the second of five users, searched is 2: a change to the
// fourth user keeps the hit, while a change to the first searches again, since the id might now
// come up earlier.
Platform::Publisher<UsersObservation::Handle<Synchro>> UsersObservation::synchroHandles(qint32 synchroDbId) const
{
    // The local pointer keeps a newly made memo alive until the lambda captures it; the hash holds
    // only a weak reference.
    const auto memo =
        sharedMemo(m_memos->synchroSearches, synchroDbId, [] { return std::make_shared<SearchMemo<Synchro>>(); });
    return handles<Synchro>([memo, synchroDbId](const Users &users) {
        // Another subscriber of the same id has already brought the memo up to this tree, so its
        // answer is reused, even when that answer is that nothing was found.
        if (memo->input && memo->input->isSharedWith(users))
            return memo->found;
        // A progress signal changes one user: a hit before it, or in it unchanged, still stands.
        if (!memo->found || !sameLeadingUsers(*memo->input, users, memo->searched)) {
            // Both are reset before the search. A miss leaves found null, which forces a full
            // search of the next tree, because any changed user may have gained the
            // synchronisation.
            memo->found = nullptr;
            memo->searched = 0;
            for (const auto &[key, user] : users) {
                ++memo->searched;
                // The assignment inside the condition is intended: it stores each result, so found
                // ends as either the hit or null.
                if ((memo->found = UsersTree::sharedSynchro(user, synchroDbId)))
                    break;
            }
        }
        // Replaced only now, because the comparison above needs the previous tree. A hit that was
        // kept stays valid when that tree is released, as its user is the same object in the new
        // one.
        memo->input = users;
        return memo->found;
    });
}

Platform::Publisher<ObservationEvent<User>> UsersObservation::userEventPublisher(qint32 userDbId) const
{
    // Unchanged handles are dropped before this conversion, so a tree that leaves the user alone
    // costs no copy of it.
    return events(userHandles(userDbId));
}

Platform::Publisher<std::optional<User>> UsersObservation::userPublisher(qint32 userDbId) const
{
    // A user missing from the tree is reported as an empty optional rather than by silence.
    return values(userHandles(userDbId));
}

Platform::Publisher<ObservationEvent<Account>> UsersObservation::accountEventPublisher(qint32 userDbId,
                                                                                       qint32 accountDbId) const
{
    return events(accountHandles(userDbId, accountDbId));
}

Platform::Publisher<ObservationEvent<Account>> UsersObservation::accountEventPublisher(qint32 accountDbId) const
{
    return events(accountHandles(accountDbId));
}

Platform::Publisher<std::optional<Account>> UsersObservation::accountPublisher(qint32 userDbId,
                                                                               qint32 accountDbId) const
{
    return values(accountHandles(userDbId, accountDbId));
}

Platform::Publisher<std::optional<Account>> UsersObservation::accountPublisher(qint32 accountDbId) const
{
    return values(accountHandles(accountDbId));
}

Platform::Publisher<ObservationEvent<Drive>> UsersObservation::driveEventPublisher(qint32 userDbId, qint32 accountDbId,
                                                                                   qint32 driveDbId) const
{
    return events(driveHandles(userDbId, accountDbId, driveDbId));
}

Platform::Publisher<ObservationEvent<Drive>> UsersObservation::driveEventPublisher(qint32 driveDbId) const
{
    return events(driveHandles(driveDbId));
}

Platform::Publisher<std::optional<Drive>> UsersObservation::drivePublisher(qint32 userDbId, qint32 accountDbId,
                                                                           qint32 driveDbId) const
{
    return values(driveHandles(userDbId, accountDbId, driveDbId));
}

Platform::Publisher<std::optional<Drive>> UsersObservation::drivePublisher(qint32 driveDbId) const
{
    return values(driveHandles(driveDbId));
}

Platform::Publisher<ObservationEvent<Synchro>>
UsersObservation::synchroEventPublisher(qint32 userDbId, qint32 accountDbId, qint32 driveDbId, qint32 synchroDbId) const
{
    return events(synchroHandles(userDbId, accountDbId, driveDbId, synchroDbId));
}

Platform::Publisher<ObservationEvent<Synchro>> UsersObservation::synchroEventPublisher(qint32 synchroDbId) const
{
    return events(synchroHandles(synchroDbId));
}

Platform::Publisher<std::optional<Synchro>>
UsersObservation::synchroPublisher(qint32 userDbId, qint32 accountDbId, qint32 driveDbId, qint32 synchroDbId) const
{
    return values(synchroHandles(userDbId, accountDbId, driveDbId, synchroDbId));
}

Platform::Publisher<std::optional<Synchro>> UsersObservation::synchroPublisher(qint32 dbId) const
{
    return values(synchroHandles(dbId));
}

Platform::Publisher<AvailableDriveContexts> UsersObservation::allAvailableDrivesPublisher() const
{
    // No keeps function is given, so a changed user's records are gathered again: each one holds
    // the user's handle, which any change below that user replaces.
    return listPublisher(m_memos->availableDrives, &UsersTree::appendAvailableDriveContexts,
                         &asGathered<AvailableDriveContexts>);
}

Platform::Publisher<DriveContexts> UsersObservation::allDrivesPublisher() const
{
    // All calls share the one memo, so the first subscriber reached by a tree does the gathering
    // and the others receive the finished list.
    return listPublisher(m_memos->drives, &UsersTree::appendDriveContexts, &asGathered<DriveContexts>);
}

Platform::Publisher<SynchroContexts> UsersObservation::allSynchrosPublisher() const
{
    return listPublisher(m_memos->synchros, &UsersTree::appendSynchroContexts, &asGathered<SynchroContexts>);
}

Platform::Publisher<SynchroNodeContexts> UsersObservation::synchroNodesPublisher(qint32 synchroDbId) const
{
    // Subscribers of one synchronisation id share a memo, while different ids have separate ones,
    // since their records differ for the same tree.
    const auto memo = sharedMemo(m_memos->nodes, synchroDbId, &ListMemos::make<SynchroNodeContext>);
    return listPublisher(
        memo,
        [synchroDbId](const Platform::Shared<User> &user, QList<SynchroNodeContext> &records) {
            UsersTree::appendSynchroNodeContexts(user, synchroDbId, records);
        },
        &newestFirst,
        [synchroDbId](const Platform::Shared<User> &user, const QList<SynchroNodeContext> &records) {
            // Decides whether a changed user's old records can stand. If only another
            // synchronisation's progress moved, the old chunk is taken over, so the gathering
            // stays the same and neither the sort nor a new publication follows.
            return UsersTree::showsSameSynchroNodes(user, synchroDbId, records);
        });
}

} // namespace Lumora
