/*
 * Tests the activity list kept inside a synchro, then its progress value and the blocking error
 * derived from an exit code and cause. Items enter through addOrUpdateSynchNode(), which decides
 * whether an update is outdated, keeps the list newest first and holds it to a hundred entries.
 * The small builders at the top produce items with a fixed base date, so the expected order
 * depends on the offsets given in each test. The merge and blocking rules are written as tables,
 * one row per rule.
 */
#include "LumoraCore/Models/DTOs/Synchro.h"

#include <gmock/gmock.h>

#include <QSet>

using namespace Lumora;
using ::testing::ElementsAre;

namespace {

const QDateTime kT0 = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);

// An empty path is replaced by one made from the id, so item 7 gets "/item7"; the merge test
// passes its own paths to tell old from new.
SynchroNode item(qint32 operationId, qint32 status, qint32 progress, QDateTime date = kT0, QString path = {})
{
    SynchroNode node;
    node.operationId = operationId;
    node.status = LMC::SyncFileStatus{status};
    node.progress = progress;
    node.date = date;
    node.path = path.isEmpty() ? QStringLiteral("/item%1").arg(operationId) : path;
    return node;
}

Synchro synchro()
{
    return Synchro{1, 2, "/local", "/remote", "node", true, LMC::VirtualFileMode{2}};
}

// Lists the keys in the dictionary's own iteration order, which is the order under test, so the
// result must not be sorted.
QList<qint32> operationIds(const Synchro &s)
{
    QList<qint32> ids;
    for (const auto &[id, node] : s.synchNodes)
        ids.append(id);
    return ids;
}

} // namespace

struct MergeCase {
    const char *name;
    // Empty means the synchro holds no item with this id when the update arrives.
    std::optional<std::pair<qint32, qint32>> stored; // status, progress
    std::pair<qint32, qint32> incoming;
    bool taken;
};

void PrintTo(const MergeCase &c, std::ostream *out)
{
    *out << c.name;
}

class SynchNodeMergeTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(SynchNodeMergeTest, TakesOnlyUpdatesThatAreNotOutdated)
{
    const MergeCase &c = GetParam();
    Synchro s = synchro();
    // The starting item goes through the same merge as the update, so a stored status has to be
    // one that a new item may have; status 5 would leave the list empty.
    if (c.stored)
        s.addOrUpdateSynchNode(item(7, c.stored->first, c.stored->second, kT0, "/old"));
    const Synchro before = s;

    // The path and date differ from the stored ones even when status and progress are equal, so an
    // update taken by mistake still breaks the comparison with the earlier copy.
    s.addOrUpdateSynchNode(item(7, c.incoming.first, c.incoming.second, kT0.addSecs(60), "/new"));

    if (!c.taken) {
        EXPECT_EQ(s, before);
        return;
    }
    const std::optional<SynchroNode> stored = s.getSynchNode(7);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->status, LMC::SyncFileStatus{c.incoming.first});
    EXPECT_EQ(stored->progress, c.incoming.second);
    EXPECT_EQ(stored->path, "/new");
    EXPECT_EQ(stored->date, c.stored ? kT0 : kT0.addSecs(60)); // first receipt's date
}

// Status 5 is ignored whether or not an item is stored. From 6 or 0, an update with lower progress
// is dropped, even one that settles: 40 followed by status 2 at 10 is refused, while 100 is taken.
// From 2 there is no way back to 6 or 0 whatever the progress, yet 2 at 100 may still turn into 1
// at 0.
INSTANTIATE_TEST_SUITE_P(
    Rules, SynchNodeMergeTest,
    ::testing::Values(MergeCase{"NewIdleIsNeverAdded", {}, {5, 0}, false},
                      MergeCase{"IdleUpdateLeavesStoredItem", std::pair{6, 10}, {5, 90}, false},
                      MergeCase{"NewItemIsAdded", {}, {6, 0}, true},
                      MergeCase{"InProgressLowerProgressDropped", std::pair{6, 40}, {6, 30}, false},
                      MergeCase{"InProgressEqualProgressTaken", std::pair{6, 40}, {6, 40}, true},
                      MergeCase{"InProgressSettledButLowerDropped", std::pair{6, 40}, {2, 10}, false},
                      MergeCase{"InProgressSettledHigherTaken", std::pair{6, 40}, {2, 100}, true},
                      MergeCase{"DoneNeverBackInProgress", std::pair{2, 0}, {6, 100}, false},
                      MergeCase{"DoneNeverBackToUnknown", std::pair{2, 0}, {0, 100}, false},
                      MergeCase{"DoneToErrorTaken", std::pair{2, 100}, {1, 0}, true},
                      MergeCase{"UnknownLowerDropped", std::pair{0, 50}, {0, 49}, false},
                      MergeCase{"UnknownEqualTaken", std::pair{0, 50}, {3, 50}, true},
                      MergeCase{"NegativeProgressCompared", std::pair{6, -1}, {6, -2}, false}));

TEST(SynchroTest, KeepsTheHundredNewestNewestFirst)
{
    Synchro s = synchro();
    // Ids 0 to 100 get dates one second apart, making 0 the oldest. Adding the 101st item pushes 0
    // out and leaves 100 at the front and 1 at the end.
    for (qint32 i = 0; i < 101; ++i)
        s.addOrUpdateSynchNode(item(i, 6, 0, kT0.addSecs(i)));
    // An assertion that stops the test, because the positions read next exist only if the list is
    // that long.
    ASSERT_EQ(s.synchNodes.size(), 100u);
    EXPECT_EQ(s.synchNodes.at(0).first, 100);
    EXPECT_EQ(s.synchNodes.at(99).first, 1);
    EXPECT_FALSE(s.getSynchNode(0));

    // An item older than all the others is the one dropped.
    s.addOrUpdateSynchNode(item(500, 2, 0, kT0.addSecs(-10)));
    EXPECT_FALSE(s.getSynchNode(500));
    EXPECT_EQ(s.synchNodes.size(), 100u);
}

TEST(SynchroTest, EqualDatesKeepStorageOrderAndTheLatestStoredIsDroppedWhenFull)
{
    Synchro s = synchro();
    s.addOrUpdateSynchNode(item(1, 6, 0, kT0));
    s.addOrUpdateSynchNode(item(2, 6, 0, kT0.addSecs(5)));
    s.addOrUpdateSynchNode(item(3, 6, 0, kT0));
    // Item 2 is five seconds newer and goes first; 1 and 3 have the same date and stay in the
    // order they were stored.
    EXPECT_THAT(operationIds(s), ElementsAre(2, 1, 3));

    // An update keeps the first date, so it does not move the item forward.
    s.addOrUpdateSynchNode(item(1, 2, 100, kT0.addSecs(99)));
    EXPECT_THAT(operationIds(s), ElementsAre(2, 1, 3));

    Synchro full = synchro();
    for (qint32 i = 0; i < 100; ++i)
        full.addOrUpdateSynchNode(item(i, 6, 0, kT0));
    // With a hundred equal dates already stored, the new item sorts behind them all and is itself
    // the one cut off, so 99 stays.
    full.addOrUpdateSynchNode(item(100, 6, 0, kT0));
    EXPECT_TRUE(full.getSynchNode(99));
    EXPECT_FALSE(full.getSynchNode(100));
}

TEST(SynchroTest, RemoveSyncingActivitiesDropsOnlyItemsInProgress)
{
    Synchro s = synchro();
    // Dates fall from item to item, so the list order is 1, 2, 3, 4; removing the two with status
    // 6 must leave 2 and 4 in that order.
    s.addOrUpdateSynchNode(item(1, 6, 0, kT0.addSecs(4)));
    s.addOrUpdateSynchNode(item(2, 2, 0, kT0.addSecs(3)));
    s.addOrUpdateSynchNode(item(3, 6, 0, kT0.addSecs(2)));
    s.addOrUpdateSynchNode(item(4, 1, 0, kT0.addSecs(1)));
    s.removeSyncingActivities();
    EXPECT_THAT(operationIds(s), ElementsAre(2, 4));
    const Synchro settled = s;
    // A second call finds nothing in progress and must leave the synchro equal to what it was.
    s.removeSyncingActivities();
    EXPECT_EQ(s, settled);
}

TEST(SynchroTest, EqualityAndHashFollowActivityOrder)
{
    Synchro a = synchro();
    Synchro b = synchro();
    a.addOrUpdateSynchNode(item(1, 2, 0, kT0));
    a.addOrUpdateSynchNode(item(2, 2, 0, kT0));
    b.addOrUpdateSynchNode(item(2, 2, 0, kT0));
    b.addOrUpdateSynchNode(item(1, 2, 0, kT0));
    EXPECT_NE(a, b);
    // Unequal values may in general have equal hashes, so this holds for the chosen values and is
    // not a rule that code may rely on.
    EXPECT_NE(qHash(a), qHash(b));

    Synchro c = a;
    EXPECT_EQ(qHash(c), qHash(a));
    // Changes the progress alone, to show that equality takes it into account although the
    // activities are the same.
    c.progress = SynchroProgressInfo::placeholder(LMC::SyncStatus{5});
    EXPECT_NE(c, a);
    EXPECT_EQ(QSet<Synchro>({a, c, a}).size(), 2);
}

TEST(SynchroProgressInfoTest, PlaceholderAndWithSyncStatus)
{
    const SynchroProgressInfo placeholder = SynchroProgressInfo::placeholder(LMC::SyncStatus{5});
    EXPECT_EQ(placeholder, (SynchroProgressInfo{LMC::SyncStatus{5}, LMC::SyncStep{0}, SyncProgress{0, 0, 0, 0, 0}}));

    const SynchroProgressInfo running{LMC::SyncStatus{2}, LMC::SyncStep{3}, SyncProgress{1, 2, 3, 4, 5}};
    // Returns a changed value and leaves the step and the counters as they were; the placeholder
    // above sets those to zero.
    const SynchroProgressInfo stopped = running.withSyncStatus(LMC::SyncStatus{7});
    EXPECT_EQ(stopped.syncStatus, LMC::SyncStatus{7});
    EXPECT_EQ(stopped.syncStep, LMC::SyncStep{3});
    EXPECT_EQ(stopped.syncProgress, running.syncProgress);
}

struct BlockingCase {
    qint32 exitCode;
    qint32 exitCause;
    // Empty means that the error does not block the synchro.
    std::optional<BlockingSynchroError> expected;
};

void PrintTo(const BlockingCase &c, std::ostream *out)
{
    *out << "code " << c.exitCode << " cause " << c.exitCause;
}

class BlockingSynchroErrorTest : public ::testing::TestWithParam<BlockingCase> {};

TEST_P(BlockingSynchroErrorTest, DerivedFromExitCodeThenCause)
{
    ErrorInfo error;
    error.exitCode = LMC::ExitCode{GetParam().exitCode};
    error.exitCause = LMC::ExitCause{GetParam().exitCause};
    error.level = LMC::ErrorLevel::Node; // plays no part
    EXPECT_EQ(BlockingSynchroError::fromErrorInfo(error), GetParam().expected);
}

// Code 3 decides before the cause is looked at: with cause 46 it gives loggingError, while the
// same cause under code 0 gives asleep. Other codes leave the choice to the cause, as 6 with 23
// shows, and a cause without a mapping, such as 24, gives no blocking error.
INSTANTIATE_TEST_SUITE_P(Cases, BlockingSynchroErrorTest,
                         ::testing::Values(BlockingCase{3, 46, BlockingSynchroError::loggingError},
                                           BlockingCase{3, 0, BlockingSynchroError::loggingError},
                                           BlockingCase{0, 46, BlockingSynchroError::asleep},
                                           BlockingCase{0, 47, BlockingSynchroError::wakingUp},
                                           BlockingCase{6, 23, BlockingSynchroError::notRenew},
                                           BlockingCase{0, 22, BlockingSynchroError::maintenance},
                                           BlockingCase{0, 20, BlockingSynchroError::accessDenied},
                                           BlockingCase{0, 21, BlockingSynchroError::loggingError},
                                           BlockingCase{0, 24, {}}, BlockingCase{0, 45, {}}, BlockingCase{2, 0, {}}));

TEST(BlockingSynchroErrorTest, AllCasesInDeclarationOrder)
{
    EXPECT_THAT(BlockingSynchroError::allCases(),
                ElementsAre(BlockingSynchroError::asleep, BlockingSynchroError::wakingUp,
                            BlockingSynchroError::notRenew, BlockingSynchroError::maintenance,
                            BlockingSynchroError::accessDenied, BlockingSynchroError::loggingError));
}
