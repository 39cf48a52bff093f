/*
 * Checks that what UsersObservation hands out shares its storage with the tree it came from. Each
 * test subscribes recorders, sends trees through a PassthroughSubject, then compares by
 * isSharedWith where the same object is expected and by == where equal contents are enough.
 * Covered are the contexts in the lists, single entities, lists with several subscribers, and the
 * static lookups on a snapshot. observedTree gives an equal but separate tree on each call, which
 * is how a test sends a tree that is new in storage only.
 */
#include "LumoraCore/ServerBridge/Cache/Observation/UsersObservation.h"
#include "LumoraCore/ServerBridge/Cache/UsersTree.h"
#include "Platform/Reactive/PassthroughSubject.h"
#include "support/PublisherRecorder.h"
#include "support/UsersTreeValues.h"

#include <gtest/gtest.h>

using namespace Lumora;
using namespace LumoraTest;

namespace {

using Users = UsersObservation::Users;
using TestSupport::Recorder;

// User 1 → account 10 → drive 100 → synchronisations 1000 (two nodes) and 1001; user 2 →
// account 20 → drive 200 → synchronisation 2000; user 2 may add drive 7.
Users observedTree()
{
    // Nodes at 100 and 200 seconds, stored oldest first, while the node list is expected newest
    // first.
    Synchro withNodes = makeSynchro(1000, 100);
    withNodes.synchNodes.set(1, makeNode(1, QDateTime::fromSecsSinceEpoch(100)));
    withNodes.synchNodes.set(2, makeNode(2, QDateTime::fromSecsSinceEpoch(200)));
    Users users;
    users.set(1, withAccounts(makeUser(1),
                              {withDrives(makeAccount(10, 1), {withSynchros(makeDrive(100, 10, 1),
                                                                            {withNodes, makeSynchro(1001, 100)})})}));
    User second = withAccounts(
        makeUser(2), {withDrives(makeAccount(20, 2), {withSynchros(makeDrive(200, 20, 2), {makeSynchro(2000, 200)})})});
    second.availableDrives.set(7, makeAvailableDrive(7, 2));
    users.set(2, second);
    return users;
}

// Identity of storage: equal lists built separately do not pass.
template <class List>
bool sameStorage(const List &a, const List &b)
{
    return a.isSharedWith(b);
}

class UsersObservationSharingTest : public testing::Test {
protected:
    // Comes before observation, which is built from its publisher.
    Platform::PassthroughSubject<Users> tree;
    UsersObservation observation{tree.publisher()};
};

TEST_F(UsersObservationSharingTest, ContextsCarryTheTreesOwnValues)
{
    Recorder<SynchroContexts> synchros(observation.allSynchrosPublisher());
    Recorder<DriveContexts> drives(observation.allDrivesPublisher());
    Recorder<AvailableDriveContexts> available(observation.allAvailableDrivesPublisher());
    Recorder<SynchroNodeContexts> nodes(observation.synchroNodesPublisher(1000));
    // const, so that later lookups leave the handles shared with the tree that was sent; a mutable
    // lookup may separate them.
    const Users users = observedTree();
    tree.send(users);

    ASSERT_EQ(synchros.values.size(), 1u);
    // Lists follow the order of the tree: entry 0 is synchronisation 1000 of user 1, and entry 1
    // of the drives below is drive 200 of user 2, after drive 100.
    const SynchroContext &first = synchros.values[0][0];
    EXPECT_TRUE(first.user.isSharedWith(*users.findShared(1)));
    EXPECT_TRUE(first.account.isSharedWith(*users.find(1)->accounts.findShared(10)));
    EXPECT_TRUE(first.drive.isSharedWith(*UsersTree::account(users, 1, 10)->drives.findShared(100)));
    EXPECT_TRUE(first.synchro.isSharedWith(*UsersTree::drive(users, 1, 10, 100)->synchros.findShared(1000)));
    EXPECT_TRUE(drives.values[0][1].user.isSharedWith(*users.findShared(2)));
    EXPECT_TRUE(available.values[0][0].availableDrive.isSharedWith(*users.find(2)->availableDrives.findShared(7)));

    ASSERT_EQ(nodes.values.size(), 1u);
    ASSERT_EQ(nodes.values[0].size(), 2);
    EXPECT_EQ(nodes.values[0][0].node->operationId, 2) << "newest first";
    // Two publishers, one handle: both records refer to the tree's synchronisation 1000.
    EXPECT_TRUE(nodes.values[0][0].synchro.isSharedWith(first.synchro));
    EXPECT_TRUE(nodes.values[0][1].node.isSharedWith(*first.synchro->synchNodes.findShared(1)));
}

TEST_F(UsersObservationSharingTest, AnEntityIsHandedOutSharedWithTheTree)
{
    Recorder<std::optional<Synchro>> synchro(observation.synchroPublisher(1000));
    Recorder<ObservationEvent<User>> user(observation.userEventPublisher(1));
    const Users users = observedTree();
    tree.send(users);

    ASSERT_EQ(synchro.values.size(), 1u);
    // The recorder holds a Synchro by value, so there is no handle to compare; sharing shows in
    // the dictionary inside it, whose storage the copy has in common with the tree.
    EXPECT_TRUE(synchro.values[0]->synchNodes.isSharedWith(UsersTree::synchroValue(users, 1000)->synchNodes));
    EXPECT_TRUE(user.values[0].value()->accounts.isSharedWith(users.find(1)->accounts));
}

TEST_F(UsersObservationSharingTest, AListIsBuiltOnceForAllItsSubscribers)
{
    Recorder<SynchroContexts> first(observation.allSynchrosPublisher());
    Recorder<SynchroContexts> second(observation.allSynchrosPublisher());
    tree.send(observedTree());

    ASSERT_EQ(first.values.size(), 1u);
    ASSERT_EQ(second.values.size(), 1u);
    EXPECT_TRUE(sameStorage(first.values[0], second.values[0]));

    // An equal tree built anew gives the same list, kept as the very list already held.
    tree.send(observedTree());
    // Still one value after two sends, as contents decide whether a list is new.
    EXPECT_EQ(first.values.size(), 1u);
}

TEST_F(UsersObservationSharingTest, SubscribersJoiningAtDifferentTimesEachGetTheirOwnChanges)
{
    Users users = observedTree();
    Recorder<SynchroContexts> early(observation.allSynchrosPublisher());
    tree.send(users);

    // Editing a copy leaves users with the first contents, against which later values are
    // compared.
    Users changed = users;
    changed.find(2)->accounts.find(20)->drives.find(200)->synchros.find(2000)->supportVfs = true;
    tree.send(changed);

    Recorder<SynchroContexts> late(observation.allSynchrosPublisher());
    tree.send(observedTree()); // back to the first contents: new to both
    tree.send(observedTree()); // equal again: new to neither
    tree.send(changed);        // the change once more: new to both

    // Five sends: early hears the first, second, third and fifth; late joins after the second and
    // hears the third and fifth. The third is news to late as its first list and to early as a
    // change back.
    ASSERT_EQ(early.values.size(), 4u);
    ASSERT_EQ(late.values.size(), 2u);
    EXPECT_EQ(early.values[0], UsersObservation::allSynchros(users));
    EXPECT_EQ(early.values[1], UsersObservation::allSynchros(changed));
    EXPECT_EQ(early.values[2], UsersObservation::allSynchros(users));
    EXPECT_EQ(late.values[0], UsersObservation::allSynchros(users));
    EXPECT_EQ(early.values[3], UsersObservation::allSynchros(changed));
    EXPECT_EQ(late.values[1], UsersObservation::allSynchros(changed));
    EXPECT_NE(early.values[0], early.values[1]);
}

TEST_F(UsersObservationSharingTest, NodeListsAreKeptPerSynchro)
{
    Recorder<SynchroNodeContexts> withNodes(observation.synchroNodesPublisher(1000));
    Recorder<SynchroNodeContexts> without(observation.synchroNodesPublisher(1001));
    Recorder<SynchroNodeContexts> again(observation.synchroNodesPublisher(1000));
    tree.send(observedTree());

    ASSERT_EQ(withNodes.values.size(), 1u);
    EXPECT_EQ(withNodes.values[0].size(), 2);
    // A synchronisation without nodes still gets a value, an empty list, so its subscriber is not
    // left waiting.
    EXPECT_TRUE(without.values[0].isEmpty());
    EXPECT_TRUE(sameStorage(withNodes.values[0], again.values[0]));
}

TEST_F(UsersObservationSharingTest, ALookupOnASnapshotGivesWhatThePublisherSends)
{
    Recorder<std::optional<Drive>> drive(observation.drivePublisher(200));
    Recorder<DriveContexts> drives(observation.allDrivesPublisher());
    const Users snapshot = observedTree();
    tree.send(snapshot);

    // The short form searches the tree by id alone, the long one follows user, account and drive
    // ids; with ids unique in this tree both reach the same drive.
    EXPECT_EQ(drive.values.at(0), UsersObservation::drive(snapshot, 200));
    EXPECT_EQ(drive.values.at(0), UsersObservation::drive(snapshot, 2, 20, 200));
    EXPECT_EQ(drives.values.at(0), UsersObservation::allDrives(snapshot));
    EXPECT_EQ(UsersObservation::synchro(snapshot, 1001), UsersObservation::synchro(snapshot, 1, 10, 100, 1001));
    EXPECT_EQ(UsersObservation::account(snapshot, 20), UsersObservation::account(snapshot, 2, 20));
    // There is no user 3 in the tree: a lookup that finds nothing gives an empty optional.
    EXPECT_EQ(UsersObservation::user(snapshot, 3), std::nullopt);
    EXPECT_EQ(UsersObservation::synchroNodes(snapshot, 1000).size(), 2);
    EXPECT_EQ(UsersObservation::allAvailableDrives(snapshot).size(), 1);
}

} // namespace
