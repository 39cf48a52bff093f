/*
 * Checks what the cache's getters return for a seeded tree. An entity can be asked for by its id
 * alone, which takes the first holder in tree order, or by its path, which accepts only that
 * place. Getter paths run from the innermost id out to the user, the reverse of UsersTree, which
 * starts at the user. Two tests mix reads with writes, because a location found earlier must not
 * outlive a change of the tree.
 */
#include "CoherentCacheTestFixture.h"

using namespace Lumora;
using namespace LumoraTest;

namespace {

using CoherentCacheQueryTest = CoherentCacheTest;

// None of these reads throws or publishes: single lookups give null and lists come back empty.
TEST_F(CoherentCacheQueryTest, EmptyCacheAnswersEveryQueryWithNothing)
{
    EXPECT_TRUE(tree().isEmpty());
    EXPECT_FALSE(run(cache->getUserByApiId(1)));
    EXPECT_FALSE(run(cache->getUserByDbId(1)));
    EXPECT_FALSE(run(cache->getFirstAvailableUser()));
    EXPECT_FALSE(run(cache->getAccount(1)));
    EXPECT_FALSE(run(cache->getAccount(1, 1)));
    EXPECT_FALSE(run(cache->getDrive(1)));
    EXPECT_FALSE(run(cache->getDrive(1, 1, 1)));
    EXPECT_FALSE(run(cache->getAvailableDrive(1)));
    EXPECT_FALSE(run(cache->getAvailableDrive(1, 1)));
    EXPECT_FALSE(run(cache->getSynchro(1)));
    EXPECT_FALSE(run(cache->getSynchro(1, 1, 1, 1)));
    EXPECT_TRUE(run(cache->getSynchroContexts()).isEmpty());
    EXPECT_FALSE(run(cache->getSynchroContext(1)));
    EXPECT_TRUE(run(cache->getSynchroNodeContexts(1)).isEmpty());
    EXPECT_TRUE(published.empty());
}

// User 7 is stored before user 3, so neither the smaller id nor the connected flag decides.
TEST_F(CoherentCacheQueryTest, FirstAvailableUserIsTheFirstStoredEvenWhenDisconnected)
{
    User first = makeUser(7);
    first.isConnected = false;
    seed({first, makeUser(3)});

    EXPECT_EQ(run(cache->getFirstAvailableUser()), first);
}

// The ids cross: 9 is the API id of user 5 and the database id of the other user. Asking for 9
// must give user 5, and asking for 5, which is only a database id, gives nothing.
TEST_F(CoherentCacheQueryTest, UserByApiIdMatchesTheApiIdNotTheDatabaseId)
{
    seed({makeUser(5, 9), makeUser(9, 40)});

    EXPECT_EQ(run(cache->getUserByApiId(9))->dbId, 5);
    EXPECT_EQ(run(cache->getUserByApiId(40))->dbId, 9);
    EXPECT_FALSE(run(cache->getUserByApiId(5)));
}

// Drive 100 and account 10 exist under both users, so a single id has two candidates and user 1,
// stored first, wins. Synchronisation 500 is only in user 1's drive 100; the path through the
// other drive 100 finds nothing and does not fall back to it.
TEST_F(CoherentCacheQueryTest, SingleIdLookupsTakeTheFirstHolderInTreeOrder)
{
    Drive underFirst = makeDrive(100, 10, 1);
    underFirst.name = QStringLiteral("first");
    Drive underSecond = makeDrive(100, 20, 2);
    underSecond.name = QStringLiteral("second");
    seed({withAccounts(makeUser(1),
                       {withDrives(makeAccount(10, 1), {withSynchros(underFirst, {makeSynchro(500, 100)})})}),
          withAccounts(makeUser(2), {withDrives(makeAccount(20, 2), {underSecond}), makeAccount(10, 2)})});

    EXPECT_EQ(run(cache->getDrive(100))->name, QStringLiteral("first"));
    EXPECT_EQ(run(cache->getDrive(100, 20, 2))->name, QStringLiteral("second"));
    EXPECT_EQ(run(cache->getAccount(10))->userDbId, 1);
    EXPECT_EQ(run(cache->getAccount(10, 2))->userDbId, 2);
    EXPECT_FALSE(run(cache->getAccount(20, 1)));
    EXPECT_EQ(run(cache->getSynchro(500))->dbId, 500);
    EXPECT_FALSE(run(cache->getSynchro(500, 100, 20, 2)));
}

// A lookup by id remembers where it found the synchronisation; what the tree became since
// still decides what the next lookup finds.
TEST_F(CoherentCacheQueryTest, ALookupByIdFollowsTheTreeAfterFindingTheSynchro)
{
    seed({withAccounts(makeUser(1), {withDrives(makeAccount(10, 1), {makeDrive(100, 10, 1)})}),
          withAccounts(makeUser(2), {withDrives(makeAccount(20, 2),
                                                {withSynchros(makeDrive(200, 20, 2), {makeSynchro(500, 200)})})})});
    // From here on the location in drive 200 has been found once, while drive 100, earlier in the
    // tree, is still empty.
    ASSERT_EQ(run(cache->getSynchro(500))->driveDbId, 200);

    // Written where it sits: found with what was written.
    Synchro progressed = *run(cache->getSynchro(500));
    progressed.progress = SynchroProgressInfo{};
    progressed.progress->syncProgress.currentFile = 3;
    run(cache->updateSynchro(progressed));
    EXPECT_EQ(run(cache->getSynchro(500)), progressed);

    // One with the same id, earlier in the tree: the first holder in tree order again.
    run(cache->addSynchro(makeSynchro(500, 100)));
    // Had the location found before still been used, this would give drive 200.
    EXPECT_EQ(run(cache->getSynchro(500))->driveDbId, 100);

    run(cache->removeSynchro(500, 100));
    EXPECT_EQ(run(cache->getSynchro(500))->driveDbId, 200);
    run(cache->removeSynchro(500, 200));
    EXPECT_FALSE(run(cache->getSynchro(500)));
}

// A synchronisation is written into the first drive with its drive id, also once that drive has
// been found for an earlier write and the tree changed since.
TEST_F(CoherentCacheQueryTest, AWriteByDriveIdFollowsTheTreeAfterFindingTheDrive)
{
    // Account 10 starts without drives, so drive 200 under user 2 is the only candidate until a
    // second one is stored below.
    seed({withAccounts(makeUser(1), {makeAccount(10, 1)}),
          withAccounts(makeUser(2), {withDrives(makeAccount(20, 2),
                                                {withSynchros(makeDrive(200, 20, 2), {makeSynchro(500, 200)})})})});
    Synchro progressed = *run(cache->getSynchro(500));
    progressed.supportVfs = true;
    run(cache->updateSynchro(progressed));
    // The repeat goes through a drive that the first write has already found.
    run(cache->updateSynchro(progressed));
    EXPECT_EQ(*UsersTree::synchro(cache->usersSnapshot(), 2, 20, 200, 500), progressed);

    // A drive with the same id, earlier in the tree, takes the next write.
    run(cache->updateDrive(makeDrive(200, 10, 1)));
    run(cache->updateSynchro(makeSynchro(600, 200)));
    const Users users = cache->usersSnapshot();
    // Synchronisation 600 must land in user 1's new drive, not where the two previous writes went.
    EXPECT_TRUE(UsersTree::synchro(users, 1, 10, 200, 600));
    EXPECT_FALSE(UsersTree::synchro(users, 2, 20, 200, 600));

    // Gone from there, the write goes back to the remaining one.
    run(cache->removeDrive(200, 10, 1));
    run(cache->updateSynchro(makeSynchro(700, 200)));
    EXPECT_TRUE(UsersTree::synchro(cache->usersSnapshot(), 2, 20, 200, 700));
}

// Available drive 77 is listed for both users: the single-id form gives user 1's record, and (77,
// 2) the other one. Record 78 belongs to user 2 only, so (78, 1) gives nothing.
TEST_F(CoherentCacheQueryTest, AvailableDrivesAreFoundByTheirDriveId)
{
    User first = makeUser(1);
    first.availableDrives.set(77, makeAvailableDrive(77, 1));
    User second = makeUser(2);
    second.availableDrives.set(77, makeAvailableDrive(77, 2));
    second.availableDrives.set(78, makeAvailableDrive(78, 2));
    seed({first, second});

    EXPECT_EQ(run(cache->getAvailableDrive(77))->userDbId, 1);
    EXPECT_EQ(run(cache->getAvailableDrive(77, 2))->userDbId, 2);
    EXPECT_EQ(run(cache->getAvailableDrive(78))->userDbId, 2);
    EXPECT_FALSE(run(cache->getAvailableDrive(78, 1)));
}

// The ids are out of numeric order, so sorting by id would show. Synchronisation 9 is added last
// but belongs to drive 100, so it follows 3 and precedes 1 of drive 101, giving 3, 9, 1, 2.
TEST_F(CoherentCacheQueryTest, SynchroContextsFollowInsertionOrderAtEveryLevel)
{
    seed({withAccounts(makeUser(1),
                       {withDrives(makeAccount(10, 1), {withSynchros(makeDrive(100, 10, 1), {makeSynchro(3, 100)}),
                                                        withSynchros(makeDrive(101, 10, 1), {makeSynchro(1, 101)})})}),
          withAccounts(makeUser(2), {withDrives(makeAccount(20, 2),
                                                {withSynchros(makeDrive(200, 20, 2), {makeSynchro(2, 200)})})})});
    run(cache->addSynchro(makeSynchro(9, 100)));

    QList<qint32> order;
    for (const SynchroContext &context : run(cache->getSynchroContexts()))
        order.append(context.synchro->dbId);
    EXPECT_EQ(order, (QList<qint32>{3, 9, 1, 2}));

    const auto context = run(cache->getSynchroContext(1));
    ASSERT_TRUE(context);
    EXPECT_EQ(context->drive->driveDbId, 101);
    EXPECT_EQ(context->account->dbId, 10);
    EXPECT_EQ(context->user->dbId, 1);
    EXPECT_TRUE(context->drive->synchros.contains(1));
}

// Node 2 is ten seconds older but stored first, and it comes first: unlike the observation's node
// publisher, this getter does not sort by date.
TEST_F(CoherentCacheQueryTest, NodeContextsListTheNodesInStoredOrderWithTheirOwners)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    Synchro withNodes = makeSynchro(5, 100);
    withNodes.synchNodes.set(2, makeNode(2, now.addSecs(-10)));
    withNodes.synchNodes.set(1, makeNode(1, now));
    seed({withAccounts(
        makeUser(1),
        {withDrives(makeAccount(10, 1), {withSynchros(makeDrive(100, 10, 1), {withNodes, makeSynchro(6, 100)})})})});

    const QList<SynchroNodeContext> nodes = run(cache->getSynchroNodeContexts(5));
    ASSERT_EQ(nodes.size(), 2);
    EXPECT_EQ(nodes[0].node->operationId, 2);
    EXPECT_EQ(nodes[1].node->operationId, 1);
    EXPECT_EQ(nodes[0].synchro, withNodes);
    EXPECT_EQ(nodes[0].user->dbId, 1);
    // A held synchronisation without nodes and an unknown one both give an empty list, so the
    // result does not tell them apart.
    EXPECT_TRUE(run(cache->getSynchroNodeContexts(6)).isEmpty());
    EXPECT_TRUE(run(cache->getSynchroNodeContexts(7)).isEmpty());
}

} // namespace
