/*
 * Checks how signals about users, accounts, drives and synchronisations change the cached tree,
 * and what survives an update whose description is partial. Each test seeds a tree, passes encoded
 * signals straight to a handler without the dispatcher, then reads the cache again. Refusals are
 * read through cacheErrorOf, and one test also follows the published list to see which records
 * stay the same objects. Dates come from the fixture's virtual clock, so they can be compared
 * exactly.
 */
#include "SignalHandlerTestFixture.h"

#include "LumoraCore/ServerBridge/Cache/Observation/UsersObservation.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/CacheError.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/AccountInfoSignal.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/DriveInfoSignal.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/ErrorInfoSignal.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/SyncFileItemInfoSignal.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/SyncInfoSignal.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/SyncNotifyManyDeletesSignal.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/SyncProgressInfoSignal.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/UserInfoSignal.h"
#include "support/PublisherRecorder.h"

#include <gmock/gmock.h>

using namespace Lumora;
using namespace LumoraTest;
using testing::ElementsAre;

namespace {

// Raw file status for an item that a synchronisation status of 5 or 7 must drop; completedItem
// uses 2 by default.
constexpr qint32 kInProgress = 6;

class TreeSignalHandlerTest : public SignalHandlerTest {
protected:
    // User 1 → accounts 10 (drive 100 → synchronisation 1000) and 11; user 2 without accounts.
    void seedStandardTree()
    {
        // The builders take their own dbId first and then the parents' ids: drive 100 names
        // account 10 and user 1. These ids must agree with the nesting, since lookups and updates
        // go by them.
        seed({withAccounts(makeUser(1), {withDrives(makeAccount(10, 1),
                                                    {withSynchros(makeDrive(100, 10, 1), {makeSynchro(1000, 100)})}),
                                         makeAccount(11, 1)}),
              makeUser(2)});
    }
    // The synchronisation must exist, because the optional is dereferenced unchecked. A test that
    // expects it to be gone asks the cache directly instead. The result is a copy, so it serves as
    // a snapshot.
    Synchro synchro(qint32 dbId) { return *run(cache->getSynchro(dbId)); }

    static DriveInfoSignalMetadata driveInfo(qint32 dbId, qint32 accountDbId)
    {
        DriveInfoSignalMetadata info;
        info.dbId = dbId;
        // Kept apart from the dbId, so drive 100 gets id 3100 and a mix-up of the two would not go
        // unnoticed.
        info.id = 3000 + dbId;
        info.accountDbId = accountDbId;
        info.name = QStringLiteral("renamed drive");
        info.color = HexColor{1, 2, 3};
        info.admin = true;
        return info;
    }
    // The step and file counts are fixed, and only the status varies; the pause test reads step 3
    // and total 9 back from the cache.
    static QByteArray progress(qint32 syncDbId, qint32 status)
    {
        SyncProgressInfoSignal body;
        body.syncDbId = syncDbId;
        body.syncStatus = LMC::SyncStatus{status};
        body.syncStep = LMC::SyncStep{3};
        body.syncProgress.currentFile = 4;
        body.syncProgress.totalFiles = 9;
        return signal(SignalNum::SYNC_PROGRESSINFO, body);
    }
    // The operationId becomes the key of the stored activity node. No date is set on the item: the
    // handler takes it from its clock.
    static QByteArray completedItem(qint32 syncDbId, qint32 operationId, qint32 status = 2)
    {
        SyncFileItemInfo item;
        item.operationId = operationId;
        item.path = QStringLiteral("/done.txt");
        item.status = LMC::SyncFileStatus{status};
        return signal(SignalNum::SYNC_COMPLETEDITEM, SyncFileItemInfoSignal{syncDbId, item});
    }
};

// The signal describes the user alone, so the accounts and available drives must be carried over
// from the stored user.
TEST_F(TreeSignalHandlerTest, AUserSignalTakesTheUsersOwnFieldsAndKeepsWhatHangsBelow)
{
    seedStandardTree();
    // Puts something below the user besides accounts, so that both kinds of children can be
    // checked after the update.
    run(cache->updateAvailableDrives({makeAvailableDrive(5, 1)}, 1));
    UserInfoMetadata info;
    info.dbId = 1;
    info.userId = 4242;
    info.name = QStringLiteral("Ada");
    info.email = QStringLiteral("ada@example.org");
    info.avatar = QByteArrayLiteral("png");
    info.isStaff = true;

    run(users.handleUser(signal(SignalNum::USER_UPDATED, UserInfoSignal{info})));

    // Copied within the statement, because tree() returns a temporary that is gone at its end.
    const User stored = *tree().find(1);
    EXPECT_EQ(stored.userId, 4242);
    EXPECT_EQ(stored.email, QStringLiteral("ada@example.org"));
    EXPECT_EQ(stored.avatar, QByteArrayLiteral("png"));
    EXPECT_FALSE(stored.isConnected);
    EXPECT_TRUE(stored.isStaff);
    EXPECT_TRUE(stored.accounts.contains(10));
    EXPECT_TRUE(stored.availableDrives.contains(5));

    // The same body with an unused dbId: handleUser serves added and updated alike and inserts
    // when the user is not there yet.
    info.dbId = 3;
    run(users.handleUser(signal(SignalNum::USER_ADDED, UserInfoSignal{info})));
    EXPECT_EQ(tree().keys(), (std::vector<qint32>{1, 2, 3}));

    run(users.handleUserRemoved(signal(SignalNum::USER_REMOVED, UserRemoveSignal{1})));
    EXPECT_EQ(tree().keys(), (std::vector<qint32>{2, 3}));
}

// Unlike a user, drive or synchronisation update, this one does not keep the children. Account 10
// starts with drive 100 and ends with no drives, so the stored account is replaced by the
// described one.
TEST_F(TreeSignalHandlerTest, AnAccountSignalStoresTheAccountWithoutDrives)
{
    seedStandardTree();
    run(accounts.handleAccountAddedOrUpdated(
        signal(SignalNum::ACCOUNT_UPDATED, AccountInfoSignal{AccountInfo{1, 10, 77, QStringLiteral("Team")}})));

    const Account stored = *tree().find(1)->accounts.find(10);
    EXPECT_EQ(stored.accountId, 77);
    EXPECT_EQ(stored.name, QStringLiteral("Team"));
    EXPECT_TRUE(stored.drives.isEmpty());
}

// User 9 does not exist, yet the error names 12, the account being stored, and not the missing
// parent. A refused drive does the opposite and names its parent account.
TEST_F(TreeSignalHandlerTest, AnAccountOfAnUnknownUserIsRefusedWithTheAccountsId)
{
    seedStandardTree();
    EXPECT_EQ(cacheErrorOf(accounts.handleAccountAddedOrUpdated(
                  signal(SignalNum::ACCOUNT_ADDED, AccountInfoSignal{AccountInfo{9, 12, 78, QStringLiteral("x")}}))),
              CacheError::accountNotFound(12));
    // The removal carries just the account's dbId, so the owning user has to be found from the
    // tree; account 10 beside it stays.
    run(accounts.handleAccountRemoved(signal(SignalNum::ACCOUNT_REMOVED, AccountRemoveSignal{11})));
    EXPECT_EQ(tree().find(1)->accounts.keys(), (std::vector<qint32>{10}));
}

TEST_F(TreeSignalHandlerTest, ADriveMovingToAnotherAccountTakesItsSynchronisationsAlong)
{
    seedStandardTree();
    // The drive keeps dbId 100 but now names account 11, so the handler has to find it under
    // account 10, take it out there and store it under the new parent.
    run(drives.handleDriveAddedOrUpdated(signal(SignalNum::DRIVE_UPDATED, DriveInfoSignal{driveInfo(100, 11)})));

    const User user = *tree().find(1);
    EXPECT_FALSE(user.accounts.find(10)->drives.contains(100));
    const Drive moved = *user.accounts.find(11)->drives.find(100);
    EXPECT_EQ(moved.name, QStringLiteral("renamed drive"));
    EXPECT_EQ(moved.accountDbId, 11);
    EXPECT_EQ(moved.accountId, 11) << "the account's dbId, as the drive list stores it";
    EXPECT_EQ(moved.userDbId, 1);
    EXPECT_TRUE(moved.admin);
    // The drive signal lists no synchronisations, so 1000 can only have come from the drive as it
    // was stored under account 10.
    EXPECT_EQ(moved.synchros.keys(), (std::vector<qint32>{1000}));

    run(drives.handleDriveRemoved(signal(SignalNum::DRIVE_REMOVED, DriveRemoveSignal{100})));
    EXPECT_TRUE(tree().find(1)->accounts.find(11)->drives.isEmpty());
}

TEST_F(TreeSignalHandlerTest, ADriveOfAnUnknownAccountIsRefusedAndNotStored)
{
    seedStandardTree();
    // The whole tree is compared afterwards, which would also reveal a drive or account left half
    // stored by the refusal.
    const Users before = tree();
    EXPECT_EQ(cacheErrorOf(drives.handleDriveAddedOrUpdated(
                  signal(SignalNum::DRIVE_ADDED, DriveInfoSignal{driveInfo(300, 99)}))),
              CacheError::accountNotFound(99));
    EXPECT_EQ(tree(), before);
}

TEST_F(TreeSignalHandlerTest, ASynchronisationUpdateKeepsWhatItsDescriptionDoesNotCarry)
{
    seedStandardTree();
    // These three calls give the synchronisation a progress, an activity node and an error, none
    // of which the description sent below contains. The snapshot must come after them, or the
    // later comparisons would match empty values.
    run(synchros.handleSyncProgress(progress(1000, 2)));
    run(synchros.handleSyncCompleted(completedItem(1000, 1)));
    run(cache->addOrUpdateError(makeError(5, 1000, LMC::ErrorLevel::Node, LMC::ExitCause::DriveMaintenance)));
    const Synchro before = synchro(1000);

    // A change of mode: the engine describes the synchronisation again, and sends its errors,
    // progress and activity only when they change.
    SyncInfoSignalMetadata info;
    info.dbId = 1000;
    info.driveDbId = 100;
    info.localPath = QStringLiteral("/home/me/Moved");
    info.supportVfs = true;
    info.virtualFileMode = LMC::VirtualFileMode{2};
    // The handler has to merge: path and mode come from the signal, the rest from the stored
    // synchronisation. Plain replacement would lose the progress, activity and errors until the
    // engine sent them again.
    run(synchros.handleSyncAddedOrUpdated(signal(SignalNum::SYNC_UPDATED, SyncInfoSignal{info})));

    const Synchro updated = synchro(1000);
    EXPECT_EQ(updated.localPath, QStringLiteral("/home/me/Moved"));
    EXPECT_EQ(updated.virtualFileMode, LMC::VirtualFileMode{2});
    EXPECT_EQ(updated.progress, before.progress);
    EXPECT_EQ(updated.synchNodes, before.synchNodes);
    EXPECT_EQ(updated.errors.keys(), (std::vector<qint32>{5}));
    EXPECT_EQ(updated.latestError, before.latestError);

    // What the engine removes still goes.
    run(utilities.handleErrorRemoved(signal(SignalNum::UTILITY_ERROR_REMOVED, ErrorRemovedSignal{5})));
    EXPECT_TRUE(synchro(1000).errors.isEmpty());
    run(synchros.handleSyncRemoved(signal(SignalNum::SYNC_REMOVED, SyncRemoveSignal{1000})));
    // Asks the cache directly, since synchro() would dereference the empty optional.
    EXPECT_FALSE(run(cache->getSynchro(1000)));

    // A new synchronisation starts with nothing.
    info.dbId = 1001;
    // No synchronisation 1001 is stored, so there is nothing to merge and the result equals the
    // description alone.
    run(synchros.handleSyncAddedOrUpdated(signal(SignalNum::SYNC_ADDED, SyncInfoSignal{info})));
    EXPECT_EQ(synchro(1001), info.asSynchro());
}

TEST_F(TreeSignalHandlerTest, APauseOrStopDropsTheActivityStillInProgress)
{
    // Status 2 is the control case that keeps everything, while 5 and 7 must drop unfinished
    // activity. The trace names the status in a failure message.
    for (const qint32 status : {2, 5, 7}) {
        SCOPED_TRACE(status);
        seedStandardTree();
        run(synchros.handleSyncCompleted(completedItem(1000, 1, kInProgress)));
        run(synchros.handleSyncCompleted(completedItem(1000, 2, 2)));

        run(synchros.handleSyncProgress(progress(1000, status)));

        const Synchro updated = synchro(1000);
        // Item 1, still in progress, is expected to remain for status 2 and to be gone for 5 and
        // 7. Item 2 is finished and stays in each pass.
        EXPECT_EQ(updated.synchNodes.contains(1), status == 2);
        EXPECT_TRUE(updated.synchNodes.contains(2));
        // An assertion and not an expectation, because the lines below dereference the progress.
        ASSERT_TRUE(updated.progress);
        EXPECT_EQ(updated.progress->syncStatus, LMC::SyncStatus{status});
        EXPECT_EQ(updated.progress->syncStep, LMC::SyncStep{3});
        EXPECT_EQ(updated.progress->syncProgress.totalFiles, 9);
    }
}

// The all-synchronisations list as a screen holds it, before and after a progress signal for
// synchronisation 1000: every record of the other user is the very object held before, and the
// other records of user 1 carry that user's new value around the same synchronisations.
TEST_F(TreeSignalHandlerTest, AProgressSignalLeavesTheRecordsOfEveryOtherUserTheSameObjects)
{
    // The recorder subscribes before the users are seeded, so it also collects the lists published
    // while the tree grows.
    const UsersObservation observation(cache->usersPublisher());
    TestSupport::Recorder<SynchroContexts> lists(observation.allSynchrosPublisher());
    seed({withAccounts(makeUser(1), {withDrives(makeAccount(10, 1),
                                                {withSynchros(makeDrive(100, 10, 1),
                                                              {makeSynchro(1000, 100), makeSynchro(1001, 100)}),
                                                 withSynchros(makeDrive(101, 10, 1), {makeSynchro(1010, 101)})})}),
          withAccounts(makeUser(2), {withDrives(makeAccount(20, 2),
                                                {withSynchros(makeDrive(200, 20, 2),
                                                              {makeSynchro(2000, 200), makeSynchro(2001, 200)})})})});
    ASSERT_FALSE(lists.values.empty());
    // A copy, which keeps the old records alive; otherwise their addresses could not be compared
    // with those of the newer list.
    const SynchroContexts before = lists.values.back();
    // The five records follow the tree's order: 1000, 1001, 1010, 2000, 2001. The indexes used
    // below rely on it, with 0 being the changed synchronisation.
    ASSERT_EQ(before.size(), 5);

    run(synchros.handleSyncProgress(progress(1000, 2)));

    // Counted from the subscription, so the lists published during seeding are included and an
    // extra publication would break the number.
    ASSERT_EQ(lists.values.size(), 3u);
    const SynchroContexts &after = lists.values.back();
    ASSERT_EQ(after.size(), 5);
    // Held in a variable because changedUser below refers into it.
    const Users now = tree();
    // The published list must equal one computed afresh from the tree, so reusing old records may
    // not leave stale content behind.
    EXPECT_EQ(after, UsersObservation::allSynchros(now));
    EXPECT_TRUE(after[0].synchro->progress);
    // Indexes 3 and 4 are user 2's synchronisations 2000 and 2001. Comparing addresses, not
    // values, shows that the records were reused and not rebuilt equal.
    for (const qint32 other : {3, 4})
        EXPECT_EQ(&after[other], &before[other]) << "record " << other;
    const Platform::Shared<User> &changedUser = *now.findShared(1);
    // Indexes 1 and 2 are 1001 and 1010. Their synchronisations are untouched, but each record
    // also holds the user, and user 1 has a new value, so the records themselves must be new.
    for (const qint32 sibling : {1, 2}) {
        SCOPED_TRACE(sibling);
        EXPECT_TRUE(after[sibling].synchro.isSharedWith(before[sibling].synchro));
        EXPECT_TRUE(after[sibling].user.isSharedWith(changedUser));
    }
    // Index 2 lies in drive 101. Index 1 is left out because its drive 100 contains the changed
    // synchronisation.
    EXPECT_TRUE(after[2].drive.isSharedWith(before[2].drive)) << "drive 101 did not change";
}

TEST_F(TreeSignalHandlerTest, TheActivityKeepsTheNewestHundredDatedWhenRead)
{
    seedStandardTree();
    Synchro full = synchro(1000);
    // A day back, so that even the newest seeded node, at 100 seconds past this moment, is older
    // than the one the handler will date.
    const QDateTime past = clock->now().addDays(-1);
    // Fills the activity exactly to its limit, with dates rising with the id: node 1 is the oldest
    // and node 100 the newest.
    for (qint32 id = 1; id <= 100; ++id)
        full.synchNodes.set(id, makeNode(id, past.addSecs(id)));
    run(cache->updateSynchro(full));

    // The 101st node. It is stored with the clock's time, which puts it in front and pushes node 1
    // out.
    run(synchros.handleSyncCompleted(completedItem(1000, 500)));

    const Synchro updated = synchro(1000);
    EXPECT_EQ(updated.synchNodes.size(), 100u);
    EXPECT_EQ(updated.synchNodes.at(0).first, 500);
    // Exact equality works because the handler was built with this same virtual clock and nothing
    // advances it here.
    EXPECT_EQ(updated.synchNodes.at(0).second.date, clock->now());
    EXPECT_FALSE(updated.synchNodes.contains(1)) << "the oldest went";
}

TEST_F(TreeSignalHandlerTest, SignalsAboutAnUnknownSynchronisationAreRefused)
{
    seedStandardTree();
    const auto notFound = CacheError::synchroNotFound(4000);
    EXPECT_EQ(cacheErrorOf(synchros.handleSyncProgress(progress(4000, 2))), notFound);
    EXPECT_EQ(cacheErrorOf(synchros.handleSyncCompleted(completedItem(4000, 1))), notFound);
    EXPECT_EQ(cacheErrorOf(synchros.handleSyncRemoved(signal(SignalNum::SYNC_REMOVED, SyncRemoveSignal{4000}))),
              notFound);
    // An unknown dbId is normal for an added synchronisation, so 4000 is no reason to refuse. The
    // missing parent, drive 999, is, and the error names the drive.
    EXPECT_EQ(
        cacheErrorOf(synchros.handleSyncAddedOrUpdated(signal(SignalNum::SYNC_ADDED, SyncInfoSignal{{4000, 999}}))),
        CacheError::driveNotFound(999));
}

TEST_F(TreeSignalHandlerTest, AMassDeletionNoticeIsLoggedAndRelayedEvenForAnUnknownSynchronisation)
{
    std::vector<ManyDeletesNotification> notices;
    // The callback writes to notices, which is declared before the subscription and therefore
    // outlives it.
    auto subscription =
        manyDeletes->manyDeletesPublisher().sink([&](const ManyDeletesNotification &n) { notices.push_back(n); });

    // The tree is not even seeded, so synchronisation 4000 cannot be found; the notice has to pass
    // without a lookup that throws.
    run(synchros.handleNotifyManyDeletes(
        signal(SignalNum::SYNC_NOTIFY_MANY_DELETES,
               SyncNotifyManyDeletesSignal{4000, LMC::TooManyDeletesNotificationType{2}, 312})));

    const QString line = QStringLiteral(
        "[LM] Too many deletes detected for syncDbId:4000 type:TooManyDeletesNotificationType(rawValue: 2) files:312");
    EXPECT_EQ(log.levelOf(line), LogLevel::warning);
    EXPECT_THAT(notices, ElementsAre(ManyDeletesNotification{4000, LMC::TooManyDeletesNotificationType{2}, 312}));
}

} // namespace
