/*
 * Feeds UsersObservation a sequence of trees and checks when its publishers speak and what they
 * send. Trees go in through a PassthroughSubject, recorders collect the lists and events, and a
 * test edits its own Users value between sends. Some tests expect the very list already held to
 * survive an edit elsewhere; others compare with the static functions of UsersObservation, which
 * build the same result from the tree alone. The last test runs one long series of edits against
 * several publishers at once.
 */
#include "LumoraCore/ServerBridge/Cache/Observation/UsersObservation.h"
#include "LumoraCore/ServerBridge/Cache/UsersTree.h"
#include "Platform/Reactive/PassthroughSubject.h"
#include "support/PublisherRecorder.h"
#include "support/UsersTreeValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Lumora;
using namespace LumoraTest;

// Named, so that its helpers stay apart from other tests' compiled in the same batch.
namespace IncrementalObservation {

using Users = UsersObservation::Users;
using TestSupport::Recorder;

// In startTree this id sits under user 1 only; some edits put it under user 2 as well, so an id
// may have more than one holder.
constexpr qint32 kWatched = 1000;

Synchro synchroWithNodes(qint32 dbId, qint32 driveDbId, qint64 firstSecond)
{
    // The second node is 100 seconds newer: a start of 150 gives nodes at 150 and 250. Different
    // starts let the nodes of two synchronisations interleave.
    Synchro synchro = makeSynchro(dbId, driveDbId);
    synchro.synchNodes.set(1, makeNode(1, QDateTime::fromSecsSinceEpoch(firstSecond)));
    synchro.synchNodes.set(2, makeNode(2, QDateTime::fromSecsSinceEpoch(firstSecond + 100)));
    return synchro;
}

// User 1 → account 10 → drive 100 → synchronisations 1000 (two nodes) and 1001; user 2 →
// account 20 → drives 200 (synchronisation 2000) and 201; user 2 may add drive 7.
Users startTree()
{
    Users users;
    users.set(1, withAccounts(makeUser(1),
                              {withDrives(makeAccount(10, 1),
                                          {withSynchros(makeDrive(100, 10, 1), {synchroWithNodes(kWatched, 100, 100),
                                                                                makeSynchro(1001, 100)})})}));
    User second = withAccounts(
        makeUser(2), {withDrives(makeAccount(20, 2), {withSynchros(makeDrive(200, 20, 2), {makeSynchro(2000, 200)}),
                                                      makeDrive(201, 20, 2)})});
    second.availableDrives.set(7, makeAvailableDrive(7, 2));
    users.set(2, second);
    return users;
}

// Each id must exist along the path, as each lookup is dereferenced. Going through a mutable tree
// separates the values on the way from the copies sharing them, so a tree already sent keeps its
// old contents and the next send is seen as a change.
Synchro &synchroAt(Users &users, qint32 user, qint32 account, qint32 drive, qint32 synchro)
{
    return *users.find(user)->accounts.find(account)->drives.find(drive)->synchros.find(synchro);
}

template <class List>
bool sameStorage(const List &a, const List &b)
{
    // True for one list handed out twice, false for two equal lists built apart.
    return a.isSharedWith(b);
}

class UsersObservationIncrementalTest : public testing::Test {
protected:
    // Declared before observation, whose initialiser takes the subject's publisher.
    Platform::PassthroughSubject<Users> tree;
    UsersObservation observation{tree.publisher()};
};

TEST_F(UsersObservationIncrementalTest, AChangeInAnotherUserLeavesTheNodeListTheSameList)
{
    Recorder<SynchroNodeContexts> nodes(observation.synchroNodesPublisher(kWatched));
    Users users = startTree();
    tree.send(users);

    users.find(2)->accounts.find(20)->drives.find(200)->synchros.find(2000)->supportVfs = true;
    tree.send(users);
    EXPECT_EQ(nodes.values.size(), 1u);

    // A subscriber joining now is handed the very list built for the first tree.
    Recorder<SynchroNodeContexts> late(observation.synchroNodesPublisher(kWatched));
    // PassthroughSubject keeps no value for newcomers, so the unchanged tree is sent once more to
    // reach the late recorder.
    tree.send(users);
    ASSERT_EQ(late.values.size(), 1u);
    EXPECT_TRUE(sameStorage(late.values[0], nodes.values[0]));
}

// Below the watched synchronisation's owners, only what a node record shows counts: the nodes,
// their synchronisation and the owners' own fields. A change that shows republishes the list with
// the tree's new handles; any other change keeps the very list already held.
TEST_F(UsersObservationIncrementalTest, TheNodeListFollowsOnlyWhatItsRecordsShow)
{
    struct Case {
        const char *name;
        std::function<void(Users &)> apply;
        bool shows;
    };
    // The first three edits alter what a holder contains, not its own fields. The renames and the
    // watched synchronisation's flag are part of what a record carries through its user, account,
    // drive and synchro handles.
    const Case cases[] = {
        {"a sibling synchronisation's progress",
         [](Users &users) { synchroAt(users, 1, 10, 100, 1001).supportVfs = true; }, false},
        {"a drive added to the holding account",
         [](Users &users) { users.find(1)->accounts.find(10)->drives.set(101, makeDrive(101, 10, 1)); }, false},
        {"an available drive added to the holding user",
         [](Users &users) { users.find(1)->availableDrives.set(8, makeAvailableDrive(8, 1)); }, false},
        {"the holding user renamed", [](Users &users) { users.find(1)->name = QStringLiteral("Renamed"); }, true},
        {"the holding account renamed",
         [](Users &users) { users.find(1)->accounts.find(10)->name = QStringLiteral("Renamed"); }, true},
        {"the holding drive renamed",
         [](Users &users) { users.find(1)->accounts.find(10)->drives.find(100)->name = QStringLiteral("Renamed"); },
         true},
        {"the watched synchronisation changed",
         [](Users &users) { synchroAt(users, 1, 10, 100, kWatched).supportVfs = true; }, true},
    };
    for (const Case &change : cases) {
        // A new observation for each row, so it starts without a held list and no row depends on
        // the one before.
        UsersObservation fresh(tree.publisher());
        Recorder<SynchroNodeContexts> nodes(fresh.synchroNodesPublisher(kWatched));
        Users users = startTree();
        tree.send(users);
        change.apply(users);
        tree.send(users);

        if (!change.shows) {
            EXPECT_EQ(nodes.values.size(), 1u) << change.name;
            continue;
        }
        ASSERT_EQ(nodes.values.size(), 2u) << change.name;
        EXPECT_EQ(nodes.values[1], UsersObservation::synchroNodes(users, kWatched)) << change.name;
        // Renaming the drive alone replaces the user's handle too, as the edit separates the whole
        // path; the republished record must carry these new handles, not a mix with the old
        // list's.
        const SynchroNodeContext &first = nodes.values[1][0];
        EXPECT_TRUE(first.user.isSharedWith(*users.findShared(1))) << change.name;
        EXPECT_TRUE(first.drive.isSharedWith(*UsersTree::account(users, 1, 10)->drives.findShared(100))) << change.name;
    }
}

TEST_F(UsersObservationIncrementalTest, ASynchroWithTheSameIdInAnotherUserIsPickedUp)
{
    Recorder<SynchroNodeContexts> nodes(observation.synchroNodesPublisher(kWatched));
    Users users = startTree();
    tree.send(users);

    users.find(2)->accounts.find(20)->drives.find(201)->synchros.set(kWatched, synchroWithNodes(kWatched, 201, 150));
    tree.send(users);

    ASSERT_EQ(nodes.values.size(), 2u);
    ASSERT_EQ(nodes.values[1].size(), 4);
    EXPECT_EQ(nodes.values[1], UsersObservation::synchroNodes(users, kWatched));
    // Newest first across both users: 250 (user 2), 200 (user 1), 150 (user 2), 100 (user 1).
    EXPECT_EQ(nodes.values[1][0].user->dbId, 2);
    EXPECT_EQ(nodes.values[1][1].user->dbId, 1);
}

TEST_F(UsersObservationIncrementalTest, ASearchByIdServesEverySubscriberAndFollowsEachTree)
{
    Recorder<ObservationEvent<Synchro>> first(observation.synchroEventPublisher(1001));
    Recorder<ObservationEvent<Synchro>> second(observation.synchroEventPublisher(1001));
    Users users = startTree();
    tree.send(users);

    // Moved to the second user, changed on the way.
    Synchro moved = synchroAt(users, 1, 10, 100, 1001);
    // moved is a copy, so it outlives the removal below. Its driveDbId stays 100 although it lands
    // in drive 201; the expected event compares the value as stored.
    moved.supportVfs = true;
    users.find(1)->accounts.find(10)->drives.find(100)->synchros.remove(1001);
    users.find(2)->accounts.find(20)->drives.find(201)->synchros.set(1001, moved);
    // Removal and insertion reach the observation in one tree, so subscribers hear one update and
    // no removal in between.
    tree.send(users);
    users.find(2)->accounts.find(20)->drives.find(201)->synchros.remove(1001);
    tree.send(users);

    for (const Recorder<ObservationEvent<Synchro>> *recorder : {&first, &second}) {
        ASSERT_EQ(recorder->values.size(), 3u);
        EXPECT_EQ(recorder->values[0], ObservationEvent<Synchro>::update(makeSynchro(1001, 100)));
        EXPECT_EQ(recorder->values[1], ObservationEvent<Synchro>::update(moved));
        EXPECT_EQ(recorder->values[2], ObservationEvent<Synchro>::removed());
    }
}

// The search keeps its hit while the users up to the hit's stay the same, and searches again once
// one of them changes.
TEST_F(UsersObservationIncrementalTest, ASearchByIdFindsTheFirstHolderAsUsersChangeAroundIt)
{
    Recorder<std::optional<Synchro>> synchro(observation.synchroPublisher(2000));
    Users users = startTree();
    tree.send(users);

    // Of five trees three are heard. This edit changes user 1, which lies before the hit in user
    // 2, so the search runs again and finds the same value.
    synchroAt(users, 1, 10, 100, 1001).supportVfs = true;
    tree.send(users);
    // User 1 comes first, so its 2000 in drive 100 now wins over the one in drive 200.
    users.find(1)->accounts.find(10)->drives.find(100)->synchros.set(2000, makeSynchro(2000, 100));
    tree.send(users);
    // This change lies behind the current hit and sends nothing; it appears once the removal below
    // makes user 2 the first holder again, hence supportVfs in the third value.
    synchroAt(users, 2, 20, 200, 2000).supportVfs = true;
    tree.send(users);
    users.find(1)->accounts.find(10)->drives.find(100)->synchros.remove(2000);
    tree.send(users);

    ASSERT_EQ(synchro.values.size(), 3u);
    EXPECT_EQ(synchro.values[0]->driveDbId, 200);
    EXPECT_EQ(synchro.values[1]->driveDbId, 100);
    EXPECT_EQ(synchro.values[2]->driveDbId, 200);
    EXPECT_TRUE(synchro.values[2]->supportVfs);
}

// One edit of the tree after another; after each, every list equals the one built from scratch,
// and each subscriber heard exactly of the edits that changed its list.
struct Edit {
    const char *name;
    std::function<void(Users &)> apply;
};

// The handle is copied out before the removal, then stored under the same key. A key set anew goes
// to the end, so the order of users changes while the user object stays the same.
void moveToEnd(Users &users, qint32 key)
{
    const Platform::Shared<User> handle = *users.findShared(key);
    users.remove(key);
    users.setShared(key, handle);
}

const std::vector<Edit> &edits()
{
    // The edits build on each other and rely on their order. From the first move on, the users run
    // 2 1, then 2 1 3, 1 3 2, 3 2, again 3 2, 1 3 2, 1 3, none, and 1 2.
    static const std::vector<Edit> all = {
        {"progress in the watched synchronisation",
         [](Users &users) { synchroAt(users, 1, 10, 100, kWatched).supportVfs = true; }},
        {"progress in another user", [](Users &users) { synchroAt(users, 2, 20, 200, 2000).supportVfs = true; }},
        {"progress beside the watched synchronisation",
         [](Users &users) { synchroAt(users, 1, 10, 100, 1001).supportVfs = true; }},
        {"a node added",
         [](Users &users) {
             // At 150 the node falls between those at 100 and 200, so the list has to grow in the
             // middle.
             synchroAt(users, 1, 10, 100, kWatched).synchNodes.set(3, makeNode(3, QDateTime::fromSecsSinceEpoch(150)));
         }},
        {"a drive added to the second user",
         [](Users &users) { users.find(2)->accounts.find(20)->drives.set(202, makeDrive(202, 20, 2)); }},
        {"an available drive added",
         [](Users &users) { users.find(2)->availableDrives.set(8, makeAvailableDrive(8, 2)); }},
        {"the first user moved after the second", [](Users &users) { moveToEnd(users, 1); }},
        {"the same synchronisation id in the second user",
         [](Users &users) {
             users.find(2)->accounts.find(20)->drives.find(201)->synchros.set(kWatched,
                                                                              synchroWithNodes(kWatched, 201, 120));
         }},
        {"a third user added",
         [](Users &users) {
             User third = withAccounts(
                 makeUser(3),
                 {withDrives(makeAccount(30, 3), {withSynchros(makeDrive(300, 30, 3), {makeSynchro(3000, 300)})})});
             third.availableDrives.set(9, makeAvailableDrive(9, 3));
             users.set(3, third);
         }},
        {"the second user moved to the end", [](Users &users) { moveToEnd(users, 2); }},
        {"the first user removed", [](Users &users) { users.remove(1); }},
        {"nothing changed but the tree built anew",
         [](Users &users) {
             // set stores each user by value under a new handle, so only a comparison of contents
             // can tell that nothing changed.
             Users copy;
             for (const auto &[key, user] : users)
                 copy.set(key, user);
             users = copy;
         }},
        {"the first user back, first of all",
         [](Users &users) {
             // Takes user 1 from a new start tree, without its earlier edits, then appends the
             // present users by handle: they move back a place but stay the same objects.
             Users copy = startTree();
             copy.remove(2);
             for (const auto &[key, user] : users.sharedEntries())
                 copy.setShared(key, user);
             users = copy;
         }},
        {"the second user removed", [](Users &users) { users.remove(2); }},
        {"every user removed", [](Users &users) { users.removeAll(); }},
        {"the start again", [](Users &users) { users = startTree(); }},
    };
    return all;
}

// Node lists as a screen shows them: the same nodes and synchronisations, owners with the same
// own fields.
bool sameAsShown(const SynchroNodeContexts &a, const SynchroNodeContexts &b)
{
    // With both ends given, std::equal also rejects lists of different length. Owners are compared
    // by own fields, since a kept list may hold older handles: a drive added to account 20 changes
    // the account but not what a node record shows.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto &x, const auto &y) {
        return x.node == y.node && x.synchro == y.synchro && UsersTree::sameOwnFields(*x.drive, *y.drive) &&
               UsersTree::sameOwnFields(*x.account, *y.account) && UsersTree::sameOwnFields(*x.user, *y.user);
    });
}

// Tracks one publisher against the list built from scratch for every tree sent.
template <class List>
struct Tracked {
    using Build = std::function<List(const Users &)>;
    using Equal = std::function<bool(const List &, const List &)>;
    Tracked(const Platform::Publisher<List> &publisher, Build fromScratch, Equal same = std::equal_to<List>())
        : recorder(publisher), build(std::move(fromScratch)), equal(std::move(same))
    {
    }

    void expectAfter(const Users &users, const char *edit)
    {
        const List expected = build(users);
        // Without heard, a first list that is empty would equal the default last and the expected
        // emission would go uncounted.
        if (!heard || !equal(expected, last)) {
            ++emissions;
            heard = true;
        }
        last = expected;
        // A failed assertion returns from this function only; it keeps back() from running on a
        // recorder that has nothing.
        ASSERT_EQ(recorder.values.size(), emissions) << edit;
        EXPECT_TRUE(equal(recorder.values.back(), expected)) << edit;
    }

    Recorder<List> recorder;
    Build build;
    Equal equal;
    std::size_t emissions = 0;
    bool heard = false;
    List last;
};

TEST_F(UsersObservationIncrementalTest, EveryListFollowsASequenceOfEditsAsIfBuiltFromScratch)
{
    Tracked<SynchroContexts> synchros(observation.allSynchrosPublisher(), &UsersObservation::allSynchros);
    Tracked<DriveContexts> drives(observation.allDrivesPublisher(), &UsersObservation::allDrives);
    Tracked<AvailableDriveContexts> available(observation.allAvailableDrivesPublisher(),
                                              &UsersObservation::allAvailableDrives);
    Tracked<SynchroNodeContexts> nodes(
        observation.synchroNodesPublisher(kWatched),
        [](const Users &users) { return UsersObservation::synchroNodes(users, kWatched); }, &sameAsShown);
    // Synchronisation 2000 has no nodes in the start tree and no edit adds one, so its list is
    // empty throughout and only the first tree is heard.
    Tracked<SynchroNodeContexts> otherNodes(
        observation.synchroNodesPublisher(2000),
        [](const Users &users) { return UsersObservation::synchroNodes(users, 2000); }, &sameAsShown);

    Users users = startTree();
    tree.send(users);
    const auto expectAll = [&](const char *edit) {
        synchros.expectAfter(users, edit);
        drives.expectAfter(users, edit);
        available.expectAfter(users, edit);
        nodes.expectAfter(users, edit);
        otherNodes.expectAfter(users, edit);
    };
    expectAll("start");
    for (const Edit &edit : edits()) {
        edit.apply(users);
        tree.send(users);
        expectAll(edit.name);
    }
    // Each list changed along the way, so the incremental paths were taken.
    EXPECT_GT(synchros.emissions, 5u);
    EXPECT_GT(drives.emissions, 3u);
    EXPECT_GT(available.emissions, 3u);
    EXPECT_GT(nodes.emissions, 3u);
}

} // namespace IncrementalObservation
