/*
 * Exercises FakeSyncCreator through the const SyncCreator interface, as a screen would use it, and
 * then reads back from the fake what it was asked and what it recorded.
 */
#include "support/FakeSyncCreator.h"
#include "support/TestSupport.h"
#include "support/UsersTreeValues.h"

#include <gtest/gtest.h>

using namespace Lumora;
using namespace LumoraTest;

// The screens' fake answers as the engine would for the candidate it was given, and holds back or
// fails a creation as scripted.
TEST(FakeSyncCreatorTest, AnswersForTheCandidateAndFollowsItsScript)
{
    FakeSyncCreator fake;
    const SyncCreator &creator = fake;
    NewSyncCandidate candidate{SyncOrigin::storedDrive(makeDrive(40, 10, 1)),
                               {QStringLiteral("/Projects"), QStringLiteral("node-7")},
                               std::nullopt,
                               {},
                               true};

    EXPECT_EQ(TestSupport::await(creator.preferredLocalPath(QStringLiteral("Family"))), fake.preferredPath);
    const SyncInfo created = TestSupport::await(creator.create(candidate));
    EXPECT_EQ(created.dbId, 1001);
    // 40 is the first argument given to makeDrive above, so the answer is derived from the
    // candidate's drive and is not a fixed value.
    EXPECT_EQ(created.driveDbId, 40);
    EXPECT_EQ(created.localPath, QStringLiteral("/home/ada/Lumora Drive"));
    EXPECT_EQ(created.targetNodeId, QStringLiteral("node-7"));
    EXPECT_TRUE(created.supportVfs);

    fake.outcomes.fail();
    EXPECT_THROW(TestSupport::await(creator.create(candidate)), std::runtime_error);
    // Two, since the creation that failed is recorded as well: the candidate is noted whatever the
    // scripted outcome is.
    EXPECT_EQ(fake.candidates.size(), 2u);
    EXPECT_EQ(fake.askedDriveNames, QStringList{QStringLiteral("Family")});
}
