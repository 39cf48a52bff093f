/*
 * Checks how ServerCoherentCache shares storage between the trees it publishes. Typically a test
 * seeds a two-user tree, keeps a copy, runs a write and then compares in two ways: by content with
 * ==, and by identity with isSharedWith, which tells a kept object from an equal one built again.
 * The fixture's recording supplies the published trees, except where a test swaps in a new cache
 * and has to read that one directly. Snapshots are held to the same identity check as
 * publications.
 */
#include "CoherentCacheTestFixture.h"

#include <functional>

using namespace Lumora;
using namespace LumoraTest;

namespace {

// User 1 → account 10 → drives 100 (synchronisations 1000, 1001) and 101 (1010), account 11 →
// drive 110 (1100); user 2 → account 20 → drive 200 (2000), and an available drive.
std::vector<User> cachedTree()
{
    const User first = withAccounts(
        makeUser(1), {withDrives(makeAccount(10, 1),
                                 {withSynchros(makeDrive(100, 10, 1), {makeSynchro(1000, 100), makeSynchro(1001, 100)}),
                                  withSynchros(makeDrive(101, 10, 1), {makeSynchro(1010, 101)})}),
                      withDrives(makeAccount(11, 1), {withSynchros(makeDrive(110, 11, 1), {makeSynchro(1100, 110)})})});
    const User second = [] {
        User user = withAccounts(
            makeUser(2),
            {withDrives(makeAccount(20, 2), {withSynchros(makeDrive(200, 20, 2), {makeSynchro(2000, 200)})})});
        user.availableDrives.set(7, makeAvailableDrive(7, 2));
        return user;
    }();
    return {first, second};
}

class CoherentCacheSharingTest : public CoherentCacheTest {
protected:
    void seedSharingTree()
    {
        for (const User &user : cachedTree())
            run(cache->addUser(user));
        // Drops the two publications the seeding caused, so a test counts and reads only those of
        // its own writes. Recorded server errors are not cleared.
        published.clear();
    }

    // The tree as seeded, built again: shares nothing with what the cache holds.
    static Users expectedSeed()
    {
        // Kept in separate storage, so a cache that altered a shared value in place would show up
        // as a difference; a copy of the cache's own tree could change along with it.
        Users users;
        for (const User &user : cachedTree())
            users.set(user.dbId, user);
        return users;
    }
};

// Compares handles, not contents: two equal values built apart give false. The key must be present
// in both dictionaries, since both results are dereferenced.
template <class Dictionary, class Key>
bool sameEntry(const Dictionary &a, const Dictionary &b, Key key)
{
    return a.findShared(key)->isSharedWith(*b.findShared(key));
}

TEST_F(CoherentCacheSharingTest, AChangedSynchroCopiesOnlyItsPathToTheUser)
{
    seedSharingTree();
    run(cache->updateUser(makeUser(3), User::UpdateOptions::all));
    const Users before = published.back();

    // A copy of the published value with one field replaced. Its other members still share storage
    // with the original, which the localPath check at the end depends on.
    Synchro changed = *UsersTree::synchro(before, 1, 10, 100, 1001);
    changed.progress = SynchroProgressInfo::placeholder(LMC::SyncStatus{2});
    run(cache->updateSynchro(changed));
    // A reference into the recording vector, while before is a copy: another cache write after
    // this point would push to the vector and could invalidate the reference.
    const Users &after = published.back();

    Users expectedBefore = expectedSeed();
    expectedBefore.set(3, makeUser(3));
    EXPECT_EQ(before, expectedBefore) << "what was published stays as it was";
    EXPECT_EQ(*UsersTree::synchro(after, 1, 10, 100, 1001), changed);

    // The path is new...
    EXPECT_FALSE(sameEntry(after, before, 1));
    const User &userBefore = *before.find(1);
    const User &userAfter = *after.find(1);
    EXPECT_FALSE(sameEntry(userAfter.accounts, userBefore.accounts, 10));
    const Account &accountBefore = *userBefore.accounts.find(10);
    const Account &accountAfter = *userAfter.accounts.find(10);
    EXPECT_FALSE(sameEntry(accountAfter.drives, accountBefore.drives, 100));
    const Drive &driveBefore = *accountBefore.drives.find(100);
    const Drive &driveAfter = *accountAfter.drives.find(100);
    EXPECT_FALSE(sameEntry(driveAfter.synchros, driveBefore.synchros, 1001));

    // ...and everything beside it is the very same object as before.
    EXPECT_TRUE(sameEntry(after, before, 2));
    EXPECT_TRUE(sameEntry(after, before, 3));
    EXPECT_TRUE(userAfter.availableDrives.isSharedWith(userBefore.availableDrives));
    EXPECT_TRUE(sameEntry(userAfter.accounts, userBefore.accounts, 11));
    EXPECT_TRUE(sameEntry(accountAfter.drives, accountBefore.drives, 101));
    EXPECT_TRUE(sameEntry(driveAfter.synchros, driveBefore.synchros, 1000));
    const Synchro &synchroBefore = *driveBefore.synchros.find(1001);
    const Synchro &synchroAfter = *driveAfter.synchros.find(1001);
    EXPECT_TRUE(synchroAfter.localPath.isSharedWith(synchroBefore.localPath));
}

// The engine repeats values (the same progress, a list re-sent by a refresh): an equal write still
// publishes once, but the tree keeps its objects, so nothing downstream compares contents.
TEST_F(CoherentCacheSharingTest, AWriteOfAnEqualValuePublishesTheTreeUnchanged)
{
    seedSharingTree();
    const Users before = cache->usersSnapshot();
    const Synchro synchro = *UsersTree::synchro(before, 1, 10, 100, 1001);
    const Drive drive = *UsersTree::drive(before, 1, 10, 100);
    const Account account = *UsersTree::account(before, 1, 10);

    const auto publications = published.size();
    run(cache->updateSynchro(synchro));
    run(cache->updateDrive(drive));
    run(cache->addOrUpdateAccount(account));

    // Stops the test before the loop if a write published too little or too much. With the
    // recording cleared by the seeding, the indexes looked at are 0, 1 and 2.
    ASSERT_EQ(published.size(), publications + 3);
    for (auto index = publications; index < published.size(); ++index)
        EXPECT_TRUE(published[index].isSharedWith(before)) << "publication " << index;
}

TEST_F(CoherentCacheSharingTest, EveryWriteLeavesTheUsersItDoesNotTouchShared)
{
    struct Case {
        const char *operation;
        std::function<QCoro::Task<>(ServerCoherentCache &)> call;
        qint32 touchedUser;
    };
    // The ids decide the touched user: error 5 belongs to synchronisation 1100, which sits in
    // drive 110 of account 11, so user 1; addDrive puts 201 into account 20, so user 2.
    const std::vector<Case> cases = {
        {"updateSynchro",
         [](auto &c) {
             Synchro changed = makeSynchro(2000, 200);
             changed.supportVfs = true;
             return c.updateSynchro(changed);
         },
         2},
        {"addOrUpdateError", [](auto &c) { return c.addOrUpdateError(makeError(5, 1100)); }, 1},
        {"removeSynchro", [](auto &c) { return c.removeSynchro(1010); }, 1},
        {"removeAccount", [](auto &c) { return c.removeAccount(20); }, 2},
        {"addDrive", [](auto &c) { return c.addDrive(makeDrive(201, 20, 2), 20); }, 2},
        {"removeDrive by path", [](auto &c) { return c.removeDrive(110, 11, 1); }, 1},
        {"updateDrive", [](auto &c) { return c.updateDrive(makeDrive(101, 10, 1)); }, 1},
        {"addOrUpdateAccount", [](auto &c) { return c.addOrUpdateAccount(makeAccount(21, 2)); }, 2},
        {"updateAvailableDrives", [](auto &c) { return c.updateAvailableDrives({}, 2); }, 2},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.operation);
        // Each row starts from the same seeded tree, or removals would pile up. The fixture's
        // subscriptions belong to the cache it built itself, so published records nothing here and
        // the trees are read with getUsers.
        cache = std::make_shared<ServerCoherentCache>(&container);
        seedSharingTree();
        const Users before = run(cache->getUsers());
        run(row.call(*cache));
        const Users after = run(cache->getUsers());

        EXPECT_EQ(before, expectedSeed());
        // Checks both directions: for a row touching user 1, entry 1 must differ and entry 2 must
        // be the same object. A write that copied the whole tree would fail on the untouched user,
        // one that changed nothing on the touched one.
        for (const qint32 user : {1, 2})
            EXPECT_EQ(sameEntry(after, before, user), user != row.touchedUser) << user;
    }
}

TEST_F(CoherentCacheSharingTest, TheSnapshotIsWhatWasLastPublished)
{
    EXPECT_TRUE(cache->usersSnapshot().isEmpty());
    EXPECT_TRUE(cache->serverErrorsSnapshot().isEmpty());

    seedSharingTree();
    run(cache->addOrUpdateError(makeError(6, 1000)));
    EXPECT_TRUE(cache->usersSnapshot().isSharedWith(published.back()));
    EXPECT_EQ(cache->usersSnapshot(), run(cache->getUsers()));

    run(cache->addOrUpdateError(makeError(9, 0, LMC::ErrorLevel::Server)));
    ASSERT_FALSE(publishedServerErrors.empty());
    EXPECT_TRUE(cache->serverErrorsSnapshot().isSharedWith(publishedServerErrors.back()));
    EXPECT_TRUE(cache->serverErrorsSnapshot().contains(9));

    // A failure publishes nothing and leaves the snapshot as it was.
    const Users beforeFailure = cache->usersSnapshot();
    EXPECT_THROW(run(cache->updateSynchro(makeSynchro(5000, 999))), CacheError);
    EXPECT_TRUE(cache->usersSnapshot().isSharedWith(beforeFailure));

    // Clearing publishes too: had it not, published.back() would still be the filled tree and
    // could not share storage with the empty snapshot.
    run(cache->clear());
    EXPECT_TRUE(cache->usersSnapshot().isEmpty());
    EXPECT_TRUE(cache->serverErrorsSnapshot().isEmpty());
    EXPECT_TRUE(cache->usersSnapshot().isSharedWith(published.back()));
    EXPECT_TRUE(cache->serverErrorsSnapshot().isSharedWith(publishedServerErrors.back()));
}

TEST_F(CoherentCacheSharingTest, ASubscriberReadingTheSnapshotSeesWhatItIsSent)
{
    // Two users added by the seeding and one removed make three entries; subscribing adds none.
    // Each true needs the snapshot to be replaced before the publisher sends, as the sink reads
    // the cache from inside the delivery.
    std::vector<bool> matched;
    Platform::Cancellable subscription = cache->usersPublisher().sink(
        [this, &matched](const Users &users) { matched.push_back(cache->usersSnapshot().isSharedWith(users)); });
    seedSharingTree();
    run(cache->removeUser(1));
    EXPECT_EQ(matched, std::vector<bool>(3, true));
}

} // namespace
