/*
 * Checks how an observation turns successive user trees into narrower streams: one entity, its
 * removal and return, or a flat list of entities with their owners. The fixture sends trees
 * through a subject, the observation derives its publishers from that subject, and recorders keep
 * what comes out so that counts and order can be compared. Delivery is synchronous here, so a test
 * reads its recorders straight after publishing. Recorders are attached before the first tree,
 * because the expected counts include it.
 */
#include "LumoraCore/ServerBridge/Cache/Observation/UsersObservation.h"
#include "Platform/Reactive/PassthroughSubject.h"
#include "support/PublisherRecorder.h"
#include "support/UsersTreeValues.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Lumora;
using namespace LumoraTest;

namespace {

using Users = UsersObservation::Users;

using TestSupport::Recorder;

// User 1 → account 10 → drives 100 (synchronisations 1000, 1001) and 101 (synchronisation 1010);
// user 2 → account 20 → drive 200 (synchronisation 2000).
Users standardTree()
{
    Users users;
    users.set(1, withAccounts(
                     makeUser(1),
                     {withDrives(makeAccount(10, 1),
                                 {withSynchros(makeDrive(100, 10, 1), {makeSynchro(1000, 100), makeSynchro(1001, 100)}),
                                  withSynchros(makeDrive(101, 10, 1), {makeSynchro(1010, 101)})})}));
    users.set(2, withAccounts(makeUser(2), {withDrives(makeAccount(20, 2), {withSynchros(makeDrive(200, 20, 2),
                                                                                         {makeSynchro(2000, 200)})})}));
    return users;
}

// Returns a reference into the given tree, so an assignment through it edits that tree in place.
// No step is checked: each id on the path must exist.
Synchro &synchroIn(Users &users, qint32 userDbId, qint32 accountDbId, qint32 driveDbId, qint32 synchroDbId)
{
    return *users.find(userDbId)->accounts.find(accountDbId)->drives.find(driveDbId)->synchros.find(synchroDbId);
}

class UsersObservationTest : public testing::Test {
protected:
    void publish(const Users &users) { tree.send(users); }

    // Declared before the observation, because members are built in declaration order and the
    // observation takes this subject's publisher in its initialiser.
    Platform::PassthroughSubject<Users> tree;
    UsersObservation observation{tree.publisher()};
};

// Subscribing alone yields nothing, not even an empty value. The first tree then gives one value
// per publisher, a list counting as one.
TEST_F(UsersObservationTest, NothingComesUntilTheTreeIsPublished)
{
    Recorder<std::optional<User>> user(observation.userPublisher(1));
    Recorder<DriveContexts> drives(observation.allDrivesPublisher());
    EXPECT_TRUE(user.values.empty());
    EXPECT_TRUE(drives.values.empty());

    publish(standardTree());
    EXPECT_EQ(user.values.size(), 1u);
    EXPECT_EQ(drives.values.size(), 1u);
}

// Four trees give three events: drive 101 is missing (removed), still missing (silent), back
// (update carrying the drive), missing again (removed). The optional-valued publisher takes the
// same steps as null, value, null, so a repeated state is dropped in both forms.
TEST_F(UsersObservationTest, AnEventPublisherReportsRemovalOnceAndTheReturn)
{
    Recorder<ObservationEvent<Drive>> events(observation.driveEventPublisher(101));
    Recorder<std::optional<Drive>> values(observation.drivePublisher(101));

    Users users = standardTree();
    Users without = users;
    without.find(1)->accounts.find(10)->drives.remove(101);

    publish(without);
    publish(without);
    publish(users);
    publish(without);

    ASSERT_EQ(events.values.size(), 3u);
    EXPECT_TRUE(events.values[0].isRemoved()) << "missing from the first tree it sees";
    EXPECT_EQ(events.values[1], ObservationEvent<Drive>::update(*users.find(1)->accounts.find(10)->drives.find(101)));
    EXPECT_TRUE(events.values[2].isRemoved());
    ASSERT_EQ(values.values.size(), 3u);
    EXPECT_FALSE(values.values[0]);
    EXPECT_TRUE(values.values[1]);
    EXPECT_FALSE(values.values[2]);
}

// The two trees differ only in the progress of synchronisation 1000. Drive 100, account 10 and
// user 1 contain it, so they count as changed and emit twice; drive 101, synchronisation 1001 and
// user 2 are equal in both trees and emit once.
TEST_F(UsersObservationTest, AChangeBelowAnEntityReEmitsItsOwnersButNotItsSiblings)
{
    Recorder<std::optional<User>> user(observation.userPublisher(1));
    Recorder<std::optional<User>> otherUser(observation.userPublisher(2));
    Recorder<std::optional<Account>> account(observation.accountPublisher(10));
    Recorder<std::optional<Drive>> drive(observation.drivePublisher(1, 10, 100));
    Recorder<std::optional<Drive>> siblingDrive(observation.drivePublisher(101));
    Recorder<std::optional<Synchro>> synchro(observation.synchroPublisher(1, 10, 100, 1000));
    Recorder<std::optional<Synchro>> siblingSynchro(observation.synchroPublisher(1001));
    Recorder<SynchroContexts> allSynchros(observation.allSynchrosPublisher());
    Recorder<AvailableDriveContexts> availableDrives(observation.allAvailableDrivesPublisher());

    Users users = standardTree();
    users.find(1)->availableDrives.set(77, makeAvailableDrive(77, 1));
    publish(users);
    synchroIn(users, 1, 10, 100, 1000).progress = SynchroProgressInfo::placeholder(LMC::SyncStatus{2});
    publish(users);

    EXPECT_EQ(user.values.size(), 2u);
    EXPECT_EQ(account.values.size(), 2u);
    EXPECT_EQ(drive.values.size(), 2u);
    EXPECT_EQ(synchro.values.size(), 2u);
    EXPECT_EQ(allSynchros.values.size(), 2u);
    EXPECT_EQ(availableDrives.values.size(), 2u) << "each record carries its whole user";
    EXPECT_EQ(otherUser.values.size(), 1u);
    EXPECT_EQ(siblingDrive.values.size(), 1u);
    EXPECT_EQ(siblingSynchro.values.size(), 1u);
    EXPECT_TRUE(synchro.values.back()->progress);
}

// Account 10 is placed under both users. The form with one id gives the one under user 1, the path
// (2, 10) the one under user 2. Path (1, 20) is reported as removed although account 20 exists,
// because it sits under user 2.
TEST_F(UsersObservationTest, SearchFormsTakeTheFirstHolderAndFullPathsTheirOwn)
{
    Users users = standardTree();
    Account duplicate = makeAccount(10, 2);
    duplicate.name = QStringLiteral("second holder");
    users.find(2)->accounts.set(10, duplicate);

    Recorder<std::optional<Account>> searched(observation.accountPublisher(10));
    Recorder<std::optional<Account>> byPath(observation.accountPublisher(2, 10));
    Recorder<ObservationEvent<Account>> missingPath(observation.accountEventPublisher(1, 20));
    Recorder<std::optional<Synchro>> synchro(observation.synchroPublisher(2000));
    publish(users);

    EXPECT_EQ(searched.values.back()->userDbId, 1);
    EXPECT_EQ(byPath.values.back()->name, QStringLiteral("second holder"));
    EXPECT_TRUE(missingPath.values.back().isRemoved());
    EXPECT_EQ(synchro.values.back()->dbId, 2000);
}

TEST_F(UsersObservationTest, ListsFollowStoredOrderWithTheirOwners)
{
    Recorder<DriveContexts> drives(observation.allDrivesPublisher());
    Recorder<SynchroContexts> synchros(observation.allSynchrosPublisher());
    publish(standardTree());

    QList<qint32> driveOrder;
    for (const DriveContext &context : drives.values.back())
        driveOrder.append(context.drive->driveDbId);
    EXPECT_EQ(driveOrder, (QList<qint32>{100, 101, 200}));
    // Index 2 is drive 200, the only drive outside user 1, so its owners must come from the other
    // branch.
    EXPECT_EQ(drives.values.back()[2].account->dbId, 20);
    EXPECT_EQ(drives.values.back()[2].user->dbId, 2);

    QList<qint32> synchroOrder;
    for (const SynchroContext &context : synchros.values.back())
        synchroOrder.append(context.synchro->dbId);
    EXPECT_EQ(synchroOrder, (QList<qint32>{1000, 1001, 1010, 2000}));
}

// The second empty tree equals the first, so nothing is emitted for it. The standard tree brings
// drives and synchronisations, hence a second value for those lists, but no available drives and
// no synchronisation 5, so the other two stay at one empty list.
TEST_F(UsersObservationTest, WithNoUsersTheListsAreEmptyOnceThenQuiet)
{
    Recorder<AvailableDriveContexts> available(observation.allAvailableDrivesPublisher());
    Recorder<DriveContexts> drives(observation.allDrivesPublisher());
    Recorder<SynchroContexts> synchros(observation.allSynchrosPublisher());
    Recorder<SynchroNodeContexts> nodes(observation.synchroNodesPublisher(5));
    publish({});
    publish({});
    publish(standardTree());

    EXPECT_EQ(available.values, (std::vector<AvailableDriveContexts>{{}}));
    EXPECT_EQ(drives.values.size(), 2u);
    EXPECT_TRUE(drives.values.front().isEmpty());
    EXPECT_EQ(synchros.values.size(), 2u);
    EXPECT_EQ(nodes.values, (std::vector<SynchroNodeContexts>{{}})) << "no synchronisation 5, still empty";
}

// Nodes of both synchronisations with id 1000 are merged and sorted by date: node 2 at +60 s, node
// 4 at +30 s, then 1 and 3, both at the base time. The sort has to be stable for 1 to stay ahead
// of 3.
TEST_F(UsersObservationTest, NodesComeNewestFirstFromEveryHolderOfTheId)
{
    const QDateTime base(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);
    Users users = standardTree();
    Synchro &first = synchroIn(users, 1, 10, 100, 1000);
    first.synchNodes.set(1, makeNode(1, base));
    first.synchNodes.set(2, makeNode(2, base.addSecs(60)));
    first.synchNodes.set(3, makeNode(3, base));
    // Another drive holds a synchronisation with the same id.
    Synchro copy = makeSynchro(1000, 200);
    copy.synchNodes.set(4, makeNode(4, base.addSecs(30)));
    users.find(2)->accounts.find(20)->drives.find(200)->synchros.set(1000, copy);

    Recorder<SynchroNodeContexts> nodes(observation.synchroNodesPublisher(1000));
    publish(users);

    QList<qint32> order;
    for (const SynchroNodeContext &context : nodes.values.back())
        order.append(context.node->operationId);
    EXPECT_EQ(order, (QList<qint32>{2, 4, 1, 3})) << "equal dates keep their stored order";
    // Index 1 is node 4, so its owners must be those of the second holder of the id, not of the
    // first one found.
    EXPECT_EQ(nodes.values.back()[1].drive->driveDbId, 200);
    EXPECT_EQ(nodes.values.back()[1].user->dbId, 2);
}

} // namespace
