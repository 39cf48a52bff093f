#include "SignalHandlerTestFixture.h"

#include "LumoraCore/ServerBridge/Cache/Observation/UsersObservation.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/SyncProgressInfoSignal.h"
#include "support/PublisherRecorder.h"

using namespace Lumora;
using namespace LumoraTest;

namespace {

// Users 1..3, each with one account (10u), two drives (100u, 100u+1) of three synchronisations
// (1000u + 10d + s): 18 records in the all-synchronisations list.
class ProgressSignalSharingTest : public SignalHandlerTest {
protected:
    void seedProgressSharingTree()
    {
        for (qint32 u = 1; u <= 3; ++u) {
            Account account = makeAccount(10 * u, u);
            for (qint32 d = 0; d < 2; ++d) {
                Drive drive = makeDrive(100 * u + d, account.dbId, u);
                for (qint32 s = 0; s < 3; ++s)
                    drive.synchros.set(1000 * u + 10 * d + s, makeSynchro(1000 * u + 10 * d + s, drive.driveDbId));
                account.drives.set(drive.driveDbId, drive);
            }
            run(cache->addUser(withAccounts(makeUser(u), {account})));
        }
    }

    void sendProgress(qint32 synchroDbId)
    {
        SyncProgressInfoSignal body;
        body.syncDbId = synchroDbId;
        body.syncStatus = LMC::SyncStatus{2};
        body.syncProgress.totalFiles = 9;
        run(synchros.handleSyncProgress(signal(SignalNum::SYNC_PROGRESSINFO, body)));
    }
};

// The records of every other user are the very objects of the list before; those of the user
// holding the synchronisation keep their synchronisation (and drive, where it did not change)
// and carry that user's new value, which the records must show.
TEST_F(ProgressSignalSharingTest, AProgressSignalLeavesEveryOtherRecordOrItsSynchroTheSameObject)
{
    const UsersObservation observation(cache->usersPublisher());
    TestSupport::Recorder<SynchroContexts> lists(observation.allSynchrosPublisher());
    seedProgressSharingTree();
    const SynchroContexts before = lists.values.back();
    ASSERT_EQ(before.size(), 18);

    constexpr qint32 kChanged = 2011;
    sendProgress(kChanged);

    const SynchroContexts after = lists.values.back();
    const Users now = tree();
    ASSERT_EQ(after, UsersObservation::allSynchros(now));
    for (qsizetype index = 0; index < after.size(); ++index) {
        const SynchroContext &record = after[index];
        SCOPED_TRACE(record.synchro->dbId);
        if (record.user->dbId != 2) {
            EXPECT_EQ(&record, &before[index]);
        } else if (record.synchro->dbId == kChanged) {
            EXPECT_TRUE(record.synchro->progress);
        } else {
            EXPECT_TRUE(record.synchro.isSharedWith(before[index].synchro));
            EXPECT_EQ(record.drive.isSharedWith(before[index].drive), record.drive->driveDbId != 201);
            EXPECT_TRUE(record.user.isSharedWith(*now.findShared(2)));
        }
    }

    // The next publication takes over the records just built for user 2.
    sendProgress(3000);
    const SynchroContexts next = lists.values.back();
    ASSERT_EQ(next.size(), 18);
    for (qsizetype index = 0; index < next.size(); ++index) {
        if (next[index].user->dbId != 3) {
            EXPECT_EQ(&next[index], &after[index]) << next[index].synchro->dbId;
        }
    }
}

} // namespace
