/*
 * Runs DriveJobs against a scripted engine and a recording cache, checking what each call sends,
 * returns and leaves behind. A test prepares the cache and scripts a reply, awaits the job, then
 * reads the result, the requests, the cache and the log. Listing drives writes them into cached
 * accounts, listing available drives replaces one user's list, and deletion touches the cache once
 * the engine has agreed. Search is checked for its request and its page alone.
 */
#include "LumoraCore/ServerBridge/Jobs/CoherentCacheDriveResponse.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/DriveSearchQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DriveJobs.h"
#include "ServerBridge/Jobs/JobsTestFixture.h"

using namespace Lumora;
using namespace LumoraTest;

namespace {

class DriveJobsTest : public JobsTest {
protected:
    // Keeps a pointer to the container of the base class, which is built before this member and
    // destroyed after it.
    DriveJobs jobs{&container};

    // driveId is derived from the database id, so driveDbId 5 gives driveId 500 and the two are
    // never equal for the ids used here.
    DriveResponse driveResponse(qint32 driveDbId, qint32 accountDbId, const QString &name)
    {
        DriveResponse drive;
        drive.driveDbId = driveDbId;
        drive.driveId = driveDbId * 100;
        drive.accountDbId = accountDbId;
        drive.name = name;
        drive.admin = true;
        return drive;
    }
    // An account of user 1 with the given drives, each holding one synchronisation.
    void cacheAccount(qint32 dbId, qint32 accountId, const QList<qint32> &driveDbIds)
    {
        cache->userDbIds.insert(1);
        Account account(dbId, 1, QStringLiteral("Account"), {}, accountId);
        for (qint32 driveDbId : driveDbIds) {
            Drive drive;
            drive.driveDbId = driveDbId;
            // Drive 7 gets synchronisation 57. A default Synchro is enough, since the tests only
            // ask whether a drive has synchronisations at all.
            drive.synchros.set(50 + driveDbId, Synchro{});
            account.drives.set(driveDbId, drive);
        }
        cache->accounts.set(dbId, account);
    }
    // Only the drive id and name vary. userDbId 3 is the user that the available-drives test
    // registers and asks for, and the accented account name shows that text survives as UTF-8.
    AvailableDriveResponse available(qint32 driveId, const QString &name)
    {
        AvailableDriveResponse drive;
        drive.accountId = 1;
        drive.accountName = QStringLiteral("Équipe");
        drive.driveId = driveId;
        drive.userDbId = 3;
        drive.userId = 4;
        drive.name = name;
        return drive;
    }
};

} // namespace

TEST_F(DriveJobsTest, RequestShapes)
{
    const AvailableDriveResponse driveInfo = available(2, QStringLiteral("Données"));
    // The driveUpdate row takes its expected text from the encoder itself, so it checks the
    // "driveInfo" wrapper and not the inner layout. driveDelete receives three ids but sends only
    // driveDbId 9; the 2 and the 1 are used for the cache removal.
    expectRequestShapes(
        *engine, &container,
        {{"driveInfoList", RequestNum::DRIVE_INFOLIST, "{}", R"({"driveInfoList":[]})",
          [](auto c) { return ignoring(DriveJobs(c).driveInfoList()); }},
         {"availableDrives", RequestNum::USER_AVAILABLEDRIVES, R"({"userDbId":3})", R"({"driveAvailableInfoList":[]})",
          [](auto c) { return ignoring(DriveJobs(c).availableDrives(3)); }},
         {"driveUpdate", RequestNum::DRIVE_UPDATE,
          R"({"driveInfo":)" + QString::fromUtf8(encodeJson<AvailableDriveResponse>(driveInfo)) + "}", "{}",
          [=](auto c) { return DriveJobs(c).driveUpdate(driveInfo); }},
         {"driveDelete", RequestNum::DRIVE_DELETE, R"({"driveDbId":9})", "{}",
          [](auto c) { return DriveJobs(c).driveDelete(9, 2, 1); }},
         {"driveSearch", RequestNum::DRIVE_SEARCH,
          QStringLiteral(R"({"syncDbId":4,"searchString":"%1","cursor":""})").arg(b64("façade")),
          R"({"searchInfoList":[],"hasMore":false,"cursor":""})",
          [](auto c) { return ignoring(DriveJobs(c).driveSearch(4, QStringLiteral("façade"), QString())); }}});
    // Looks at the encoded text independently of the table, where both sides of the driveUpdate
    // row use the same encoder: the Base64 name must occur exactly once.
    EXPECT_EQ(QString::fromUtf8(encodeJson<AvailableDriveResponse>(driveInfo)).count(b64("Données")), 1);
}

TEST_F(DriveJobsTest, DriveOfAnUncachedAccountIsLoggedAndSkippedTheOthersAreStored)
{
    // Only account 2 is cached, so the drive that names account 12 has nowhere to go, while drives
    // 6 and 7 do.
    cacheAccount(2, 20, {});
    engine->reply(
        RequestNum::DRIVE_INFOLIST,
        DriveInfoListResponse{{driveResponse(5, 12, "orphan"), driveResponse(6, 2, "A"), driveResponse(7, 2, "B")}});

    const QList<DriveResponse> listed = TestSupport::await(jobs.driveInfoList());

    // The caller gets all three drives, the orphan included: a drive the cache cannot place
    // neither throws nor shortens the result.
    EXPECT_EQ(listed.size(), 3);
    const QString missing = QString::fromUtf8(kAddDriveResponseFailed) + "accountNotFound(12)";
    // Comparing the whole list also shows that storing A and B logged nothing.
    EXPECT_EQ(log.messages(), QStringList{missing});
    EXPECT_EQ(log.events().front().level, LogLevel::error);
    EXPECT_EQ(log.events().front().category, "cache");
    const Account stored = *cache->accounts.value(2);
    ASSERT_EQ(stored.drives.size(), 2u);
    EXPECT_EQ(stored.drives.at(0).second.name, "A");
    EXPECT_EQ(stored.drives.at(1).second.name, "B");
    // The drive's accountId is the account's database id, not its cloud id.
    EXPECT_EQ(stored.drives.at(0).second.accountId, 2);
    EXPECT_EQ(stored.drives.at(0).second.userDbId, 1);
    EXPECT_TRUE(stored.drives.at(0).second.admin);
}

TEST_F(DriveJobsTest, ADriveAlreadyCachedKeepsItsPlaceAndLosesItsSynchronisations)
{
    // The drive to be renamed sits in the middle, so removing it and appending it again would
    // show: drive 7 would move from index 1 to index 2.
    cacheAccount(2, 20, {6, 7, 8});

    TestSupport::await(addDriveResponse(*cache, driveResponse(7, 2, "renamed"), Logger("cache", container)));

    const Account stored = *cache->accounts.value(2);
    ASSERT_EQ(stored.drives.size(), 3u);
    EXPECT_EQ(stored.drives.at(1).first, 7);
    EXPECT_EQ(stored.drives.at(1).second.name, "renamed");
    // cacheAccount gave drive 7 the synchronisation 57, so an empty set means the entry was
    // replaced and not merged.
    EXPECT_TRUE(stored.drives.at(1).second.synchros.isEmpty());
    EXPECT_FALSE(stored.drives.at(0).second.synchros.isEmpty()) << "the other drives are left alone";
}

TEST_F(DriveJobsTest, AvailableDrivesReplaceTheUsersOnesAndComeBackAsTheEngineSentThem)
{
    cache->userDbIds.insert(3);
    // Ids 9, 2 and names Z, A both run downwards, so sorting anywhere on the way would change the
    // result or the stored list.
    engine->reply(RequestNum::USER_AVAILABLEDRIVES, DriveListResponse{{available(9, "Z"), available(2, "A")}});

    const QList<AvailableDriveResponse> listed = TestSupport::await(jobs.availableDrives(3));

    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed[0].name, "Z");
    ASSERT_EQ(cache->storedAvailableDrives.size(), 1);
    EXPECT_EQ(cache->storedAvailableDrives[0].second, 3);
    ASSERT_EQ(cache->storedAvailableDrives[0].first.size(), 2);
    EXPECT_EQ(cache->storedAvailableDrives[0].first[0].driveId, 9);
    EXPECT_EQ(cache->storedAvailableDrives[0].first[1].accountName, "Équipe");

    engine->reply(RequestNum::USER_AVAILABLEDRIVES, DriveListResponse{});
    EXPECT_TRUE(TestSupport::await(jobs.availableDrives(3)).isEmpty());
    // Each write adds one entry, a pair of list and user id, so index 1 belongs to the second
    // call.
    EXPECT_TRUE(cache->storedAvailableDrives[1].first.isEmpty()) << "an empty reply empties the user's list";

    // A user the cache does not hold: the engine's list all the same, nothing stored.
    engine->reply(RequestNum::USER_AVAILABLEDRIVES, DriveListResponse{{available(1, "A")}});
    EXPECT_EQ(TestSupport::await(jobs.availableDrives(8)).size(), 1);
    // Still the two writes made for user 3.
    EXPECT_EQ(cache->storedAvailableDrives.size(), 2);
}

TEST_F(DriveJobsTest, DeletionLeavesTheCacheOnlyAfterTheEngineAccepts)
{
    // The refusal comes first, while nothing has been recorded, so an empty write list proves that
    // the cache was not touched ahead of the engine's answer.
    engine->refuse(RequestNum::DRIVE_DELETE, LMC::ExitCode::BackError);
    EXPECT_THROW(TestSupport::await(jobs.driveDelete(9, 2, 1)), CallbackError);
    EXPECT_TRUE(cache->writes.isEmpty());

    engine->replyEmpty(RequestNum::DRIVE_DELETE);
    TestSupport::await(jobs.driveDelete(9, 2, 1));
    // The single entry comes from the accepted attempt and repeats the three arguments in the
    // order driveDelete received them.
    EXPECT_EQ(cache->writes, QStringList{"removeDrive(9, 2, 1)"});
}

TEST_F(DriveJobsTest, SearchPageCarriesTheEnginesCursorEvenOnTheLastPage)
{
    SearchResponse hit;
    hit.id = QStringLiteral("n1");
    hit.name = QStringLiteral("Ünïcode.txt");
    // hasMore is false while the cursor is not empty, so a page that dropped the cursor at the end
    // of the results would fail below.
    engine->reply(RequestNum::DRIVE_SEARCH, SearchInfoList{{hit}, false, QStringLiteral("curseur-é")});

    const DriveSearchPage page = TestSupport::await(jobs.driveSearch(4, "u", "previous"));

    ASSERT_EQ(page.items.size(), 1);
    EXPECT_EQ(page.items[0].name, "Ünïcode.txt");
    EXPECT_FALSE(page.hasMore);
    EXPECT_EQ(page.nextCursor, "curseur-é");
    // The request carries the caller's "previous" in Base64, like the search text, and has nothing
    // to do with the cursor in the reply.
    EXPECT_EQ(engine->last().params(), QStringLiteral(R"({"syncDbId":4,"searchString":"%1","cursor":"%2")"
                                                      "}")
                                           .arg(b64("u"), b64("previous")));
}
