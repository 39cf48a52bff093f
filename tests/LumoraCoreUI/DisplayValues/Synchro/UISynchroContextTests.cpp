/*
 * Tests the display context of a synchronisation, which joins the synchronisation with its drive,
 * account and user and, when the engine reports one, a blocking error. The first test checks the
 * parts one by one. The others check indexedSynchro, which turns a list into a collection keyed by
 * the synchronisation's id, keeps input order, and drops later entries whose id is already
 * present.
 */
#include "LumoraCoreUI/DisplayValues/Synchro/UISynchroContext.h"
#include "support/EnglishTexts.h"
#include "support/ReportingContainer.h"

#include <gtest/gtest.h>

using namespace Lumora;

namespace {

// Builds an equal value on each call with the same arguments, so tests can call it again for their
// expected side. The id changes just the synchronisation's dbId and local path; drive, account and
// user stay the same.
SynchroContext context(qint32 synchroId, std::optional<BlockingSynchroError> latestError = std::nullopt)
{
    SynchroContext synchroContext;
    synchroContext.synchro.edit().dbId = synchroId;
    synchroContext.synchro.edit().driveDbId = 4;
    synchroContext.synchro.edit().localPath = QStringLiteral("/home/jane/Sync %1").arg(synchroId);
    synchroContext.synchro.edit().latestError = latestError;
    synchroContext.drive.edit().driveDbId = 4;
    synchroContext.drive.edit().driveId = 40;
    synchroContext.drive.edit().name = QStringLiteral("Jane Drive");
    synchroContext.account.edit().dbId = 2;
    synchroContext.account.edit().name = QStringLiteral("Jane Doe");
    synchroContext.user.edit().dbId = 1;
    synchroContext.user.edit().name = QStringLiteral("Jane Doe");
    return synchroContext;
}

std::vector<qint64> keys(const UISynchroContexts &contexts)
{
    return contexts.keys();
}

class UISynchroContextTest : public testing::Test {
protected:
    LumoraTest::EnglishTexts english;
    // Refers into the member above, so english must stay declared first: members are initialised
    // in declaration order.
    const LumoraLocalizable &texts = english.texts;
};

} // namespace

// The blocking error is checked for more than its kind, since it carries its own drive and
// synchronisation, which must match those of the context.
TEST_F(UISynchroContextTest, ConvertsEachPartAndTheBlockingError)
{
    const UISynchroContext blocked(context(5, BlockingSynchroError::maintenance), texts);
    EXPECT_EQ(blocked.synchro, UISynchro(context(5).synchro));
    EXPECT_EQ(blocked.drive, UIDrive(context(5).drive));
    EXPECT_EQ(blocked.account, UIAccount(context(5).account));
    EXPECT_EQ(blocked.user, UIUser(context(5).user));
    // Stops the test when no error is present, because the next lines dereference it.
    ASSERT_TRUE(blocked.blockingError);
    EXPECT_EQ(blocked.blockingError->error, BlockingSynchroError(BlockingSynchroError::maintenance));
    EXPECT_EQ(blocked.blockingError->drive, blocked.drive);
    EXPECT_EQ(blocked.blockingError->synchro, blocked.synchro);

    // The same context without an engine error has no blocking error, and that difference alone
    // makes the two unequal.
    const UISynchroContext running(context(5), texts);
    EXPECT_FALSE(running.blockingError);
    EXPECT_NE(blocked, running);
    EXPECT_EQ(blocked, UISynchroContext(context(5, BlockingSynchroError::maintenance), texts));
}

// The ids 7, 3, 5 are in neither rising nor falling order, so a collection that sorts its keys
// would fail.
TEST_F(UISynchroContextTest, IndexedInInputOrder)
{
    LumoraTest::ReportingContainer reporting;
    const UISynchroContexts contexts = UISynchroContext::indexedSynchro(
        QList<SynchroContext>{context(7), context(3), context(5)}, texts, reporting.container);
    EXPECT_EQ(keys(contexts), (std::vector<qint64>{7, 3, 5}));
    EXPECT_EQ(contexts.value(3)->synchro.dbId, 3);
    EXPECT_TRUE(UISynchroContext::indexedSynchro({}, texts, reporting.container).isEmpty());
    EXPECT_TRUE(reporting.logMessages().isEmpty());
}

TEST_F(UISynchroContextTest, RepeatedIdsKeepTheFirstEntryAndAreLoggedOnce)
{
    LumoraTest::ReportingContainer reporting;
    // Just the second entry for 7 carries an error, which makes it possible to tell which of the
    // repeated entries was kept.
    const UISynchroContexts contexts = UISynchroContext::indexedSynchro(
        QList<SynchroContext>{context(7), context(3), context(7, BlockingSynchroError::asleep), context(3), context(7)},
        texts, reporting.container);
    EXPECT_EQ(keys(contexts), (std::vector<qint64>{7, 3}));
    // No error means that the first entry for 7 won; if later entries overwrote earlier ones, the
    // order of keys could look the same.
    EXPECT_FALSE(contexts.value(7)->blockingError);
    // Id 7 is dropped twice and 3 once, yet there is one message for the whole call and it names
    // each id once.
    EXPECT_EQ(
        reporting.logMessages(),
        QStringList{QStringLiteral("[LM] Synchro contexts with repeated ids dropped keptFirst=true syncDbIds=7,3")});
}
