/*
 * Checks the cache's writes: what they leave in the tree, how often they publish it, and how they
 * fail. A table runs the operations one by one against a newly seeded cache. The tests after it
 * look at the stored values, at conversions that are forgotten when their synchronisations go
 * away, and at where a value lands when its parent ids disagree with its place. A publication
 * carries the whole tree as it stands after the write, and a failed write throws, logs one line
 * and leaves the tree as it was.
 */
#include "CoherentCacheTestFixture.h"

#include <functional>

using namespace Lumora;
using namespace LumoraTest;

namespace {

class CoherentCacheUpdateTest : public CoherentCacheTest {
protected:
    // User 1 → account 10 → drive 100 → synchronisations 1000 and 1001; user 2 without accounts.
    void seedStandardTree()
    {
        seed({withAccounts(makeUser(1), {withDrives(makeAccount(10, 1),
                                                    {withSynchros(makeDrive(100, 10, 1),
                                                                  {makeSynchro(1000, 100), makeSynchro(1001, 100)})})}),
              makeUser(2)});
    }
};

struct PublicationCase {
    const char *operation;
    std::function<QCoro::Task<>(ServerCoherentCache &)> call;
    std::size_t publications;
    // For a failing operation: the error and the failure line's caller.
    std::optional<CacheError> error = std::nullopt;
    // Read only when an error is expected, so a row that sets an error must set this too.
    const char *caller = nullptr;
};

// Drive 101 is not in the standard tree. Only the user varies, because addDrive takes the account
// from its own argument: with argument 99 it fails even though the drive names account 10.
Drive driveOnUser(qint32 userDbId)
{
    return makeDrive(101, 10, userDbId);
}

// Uses the stored drive id 100 and user 1, so the account id alone decides whether updateDrive
// finds a place.
Drive driveOfAccount(qint32 accountDbId)
{
    Drive drive = makeDrive(100, accountDbId, 1);
    return drive;
}

TEST_F(CoherentCacheUpdateTest, EachOperationPublishesTheTreeAsOftenAsItShould)
{
    // Unknown ids are not treated alike. removeUser and removeAccount publish once even when
    // nothing matches. removeDrive by path publishes when only the drive is unknown, and does
    // nothing, without a throw, when the account or user is. removeDrive and removeSynchro by id
    // throw. addOrUpdateAccount for the unknown user 99 reports accountNotFound with the account's
    // own id, 12.
    const std::vector<PublicationCase> cases = {
        {"addUser new", [](auto &c) { return c.addUser(makeUser(3)); }, 1},
        {"addUser stored", [](auto &c) { return c.addUser(makeUser(1)); }, 1},
        {"updateUser stored", [](auto &c) { return c.updateUser(makeUser(1), User::UpdateOptions::updateSignal); }, 1},
        {"updateUser new", [](auto &c) { return c.updateUser(makeUser(3), User::UpdateOptions::name); }, 1},
        {"removeUser stored", [](auto &c) { return c.removeUser(1); }, 1},
        {"removeUser unknown", [](auto &c) { return c.removeUser(99); }, 1},
        {"updateAvailableDrives", [](auto &c) { return c.updateAvailableDrives({makeAvailableDrive(5, 1)}, 1); }, 1},
        {"updateAvailableDrives unknown user", [](auto &c) { return c.updateAvailableDrives({}, 99); }, 0,
         CacheError::userNotFound(99), "updateAvailableDrives(_:forUserDbId:)"},
        {"addOrUpdateAccount", [](auto &c) { return c.addOrUpdateAccount(makeAccount(11, 2)); }, 1},
        {"addOrUpdateAccount unknown user", [](auto &c) { return c.addOrUpdateAccount(makeAccount(12, 99)); }, 0,
         CacheError::accountNotFound(12), "addOrUpdateAccount(_:)"},
        {"removeAccount stored", [](auto &c) { return c.removeAccount(10); }, 1},
        {"removeAccount unknown", [](auto &c) { return c.removeAccount(99); }, 1},
        {"addDrive", [](auto &c) { return c.addDrive(driveOnUser(1), 10); }, 1},
        {"addDrive unknown user", [](auto &c) { return c.addDrive(driveOnUser(99), 10); }, 0,
         CacheError::userNotFound(99), "addDrive(_:accountDbId:)"},
        {"addDrive unknown account", [](auto &c) { return c.addDrive(driveOnUser(1), 99); }, 0,
         CacheError::accountNotFound(99), "addDrive(_:accountDbId:)"},
        {"removeDrive by path", [](auto &c) { return c.removeDrive(100, 10, 1); }, 1},
        {"removeDrive by path, drive unknown", [](auto &c) { return c.removeDrive(999, 10, 1); }, 1},
        {"removeDrive by path, account unknown", [](auto &c) { return c.removeDrive(100, 99, 1); }, 0},
        {"removeDrive by path, user unknown", [](auto &c) { return c.removeDrive(100, 10, 99); }, 0},
        {"removeDrive", [](auto &c) { return c.removeDrive(100); }, 1},
        {"removeDrive unknown", [](auto &c) { return c.removeDrive(999); }, 0, CacheError::driveNotFound(999),
         "removeDrive(driveDbId:)"},
        {"updateDrive", [](auto &c) { return c.updateDrive(driveOfAccount(10)); }, 1},
        {"updateDrive unknown account", [](auto &c) { return c.updateDrive(driveOfAccount(99)); }, 0,
         CacheError::accountNotFound(99), "updateDrive(drive:)"},
        {"addSynchro", [](auto &c) { return c.addSynchro(makeSynchro(1002, 100)); }, 1},
        {"addSynchro unknown drive", [](auto &c) { return c.addSynchro(makeSynchro(1002, 999)); }, 0,
         CacheError::driveNotFound(999), "addSynchro(_:)"},
        {"updateSynchro", [](auto &c) { return c.updateSynchro(makeSynchro(1000, 100)); }, 1},
        {"updateSynchro unknown drive", [](auto &c) { return c.updateSynchro(makeSynchro(1000, 999)); }, 0,
         CacheError::driveNotFound(999), "updateSynchro(_:)"},
        {"removeSynchro in drive", [](auto &c) { return c.removeSynchro(1000, 100); }, 1},
        {"removeSynchro in unknown drive", [](auto &c) { return c.removeSynchro(1000, 999); }, 0,
         CacheError::driveNotFound(999), "removeSynchro(synchroDbId:driveDbId:)"},
        {"removeSynchro unknown in drive", [](auto &c) { return c.removeSynchro(1999, 100); }, 0,
         CacheError::synchroNotFound(1999), "removeSynchro(synchroDbId:driveDbId:)"},
        {"removeSynchro", [](auto &c) { return c.removeSynchro(1001); }, 1},
        {"removeSynchro unknown", [](auto &c) { return c.removeSynchro(1999); }, 0, CacheError::synchroNotFound(1999),
         "removeSynchro(synchroDbId:)"},
    };

    for (const PublicationCase &row : cases) {
        SCOPED_TRACE(row.operation);
        // The fixture's member is replaced, because seeding, tree() and the row all work on it. A
        // subscription to the previous cache would not see the new one, so each row attaches its
        // own. The count checked below relies on seeding leaving the published list empty.
        cache = std::make_shared<ServerCoherentCache>(&container);
        published.clear();
        Platform::Cancellable subscription =
            cache->usersPublisher().sink([this](const Users &users) { published.push_back(users); });
        seedStandardTree();
        const Users before = tree();
        // The failure log is not reset in this loop, so the check below is for one more line than
        // before.
        const auto failuresBefore = cacheFailures().size();

        std::optional<CacheError> thrown;
        try {
            run(row.call(*cache));
        } catch (const CacheError &error) {
            thrown = error;
        }

        EXPECT_EQ(published.size(), row.publications);
        EXPECT_EQ(thrown, row.error);
        if (row.error) {
            EXPECT_EQ(tree(), before) << "a failure leaves the tree as it was";
            ASSERT_EQ(cacheFailures().size(), failuresBefore + 1);
            EXPECT_EQ(cacheFailures().constLast(), failureLine(row.caller, row.error->description()));
            EXPECT_EQ(log.levelOf(cacheFailures().constLast()), LogLevel::error);
        } else if (!published.empty()) {
            EXPECT_EQ(published.back(), tree()) << "the whole tree as it now stands";
        }
    }
}

// Account 10 is gone, because the stored user equals the replacement. The key order stays 1, 2:
// replacing a user does not move it to the end.
TEST_F(CoherentCacheUpdateTest, AddUserReplacesAStoredUserWholeInItsPlace)
{
    seedStandardTree();
    User replacement = makeUser(1);
    replacement.availableDrives.set(5, makeAvailableDrive(5, 1));
    run(cache->addUser(replacement));

    EXPECT_EQ(tree().keys(), (std::vector<qint32>{1, 2}));
    EXPECT_EQ(*tree().find(1), replacement);
}

// The signal's options take over the name and the API id but keep the stored accounts. User 3 is
// not stored yet, so it arrives with its account 30 although only the name is asked for.
TEST_F(CoherentCacheUpdateTest, UpdateUserTakesOnlyTheNamedFieldsOfAStoredUser)
{
    seedStandardTree();
    User incoming = makeUser(1, 4242);
    incoming.name = QStringLiteral("renamed");
    run(cache->updateUser(incoming, User::UpdateOptions::updateSignal));

    const User stored = *tree().find(1);
    EXPECT_EQ(stored.name, QStringLiteral("renamed"));
    EXPECT_EQ(stored.userId, 4242);
    EXPECT_TRUE(stored.accounts.contains(10)) << "accounts are not part of a user signal";

    User newcomer = withAccounts(makeUser(3), {makeAccount(30, 3)});
    run(cache->updateUser(newcomer, User::UpdateOptions::name));
    EXPECT_EQ(*tree().find(3), newcomer) << "an unknown user is stored whole whatever the options";
}

TEST_F(CoherentCacheUpdateTest, AvailableDrivesAreReplacedByTheList)
{
    seedStandardTree();
    run(cache->updateAvailableDrives({makeAvailableDrive(5, 1), makeAvailableDrive(6, 1)}, 1));
    EXPECT_EQ(tree().find(1)->availableDrives.keys(), (std::vector<qint32>{5, 6}));
    EXPECT_TRUE(tree().find(1)->accounts.contains(10));

    // An empty list is a valid replacement and removes both drives; it is not read as nothing to
    // update.
    run(cache->updateAvailableDrives({}, 1));
    EXPECT_TRUE(tree().find(1)->availableDrives.isEmpty());
}

// The incoming account has no drives, so stored drive 100 goes, with its synchronisations. A
// caller has to pass the drives it wants to keep.
TEST_F(CoherentCacheUpdateTest, AnAccountIsStoredWholeUnderItsOwnUser)
{
    seedStandardTree();
    run(cache->addOrUpdateAccount(makeAccount(10, 1)));
    EXPECT_TRUE(tree().find(1)->accounts.find(10)->drives.isEmpty()) << "an update brings its own drives";
}

// Both users hold an account 10, and one call removes both. Conversions 1000 and 2000 are
// forgotten because their synchronisations sat below these accounts; 3000 is not in the tree and
// must survive, in contrast to clear().
TEST_F(CoherentCacheUpdateTest, RemovingAnAccountTakesItFromEveryUserAndForgetsTheirConversions)
{
    seed({withAccounts(makeUser(1), {withDrives(makeAccount(10, 1),
                                                {withSynchros(makeDrive(100, 10, 1), {makeSynchro(1000, 100)})})}),
          withAccounts(makeUser(2), {withDrives(makeAccount(10, 2),
                                                {withSynchros(makeDrive(200, 10, 2), {makeSynchro(2000, 200)})})})});
    run(conversions->beginConversion(1000));
    run(conversions->beginConversion(2000));
    run(conversions->beginConversion(3000));

    run(cache->removeAccount(10));

    EXPECT_TRUE(tree().find(1)->accounts.isEmpty());
    EXPECT_TRUE(tree().find(2)->accounts.isEmpty());
    EXPECT_FALSE(run(conversions->isConverting(1000)));
    EXPECT_FALSE(run(conversions->isConverting(2000)));
    EXPECT_TRUE(run(conversions->isConverting(3000)));
}

TEST_F(CoherentCacheUpdateTest, RemovalsForgetTheConversionsOfWhatWentAway)
{
    seedStandardTree();
    for (qint32 id : {1000, 1001})
        run(conversions->beginConversion(id));

    // Drive 999 is not held. The call still publishes, as the table shows, but must leave the
    // conversions of drive 100 alone.
    run(cache->removeDrive(999, 10, 1));
    EXPECT_TRUE(run(conversions->isConverting(1000))) << "nothing removed, nothing forgotten";

    run(cache->removeUser(1));
    EXPECT_FALSE(run(conversions->isConverting(1000)));
    EXPECT_FALSE(run(conversions->isConverting(1001)));
}

// Synchronisation 1999 is only in the conversion record, not in the tree. The call throws, yet the
// conversion is gone, so forgetting it must not depend on the tree removal succeeding.
TEST_F(CoherentCacheUpdateTest, ASynchronisationRemovalForgetsItsConversionEvenWhenItThrows)
{
    seedStandardTree();
    run(conversions->beginConversion(1999));

    EXPECT_THROW(run(cache->removeSynchro(1999)), CacheError);
    EXPECT_FALSE(run(conversions->isConverting(1999)));
    EXPECT_TRUE(published.empty());
}

// The drive passed in has no synchronisations, so 1000 and 1001 disappear: the update replaces the
// drive and does not merge.
TEST_F(CoherentCacheUpdateTest, UpdatingADriveReplacesItsSynchronisations)
{
    seedStandardTree();
    run(cache->updateDrive(makeDrive(100, 10, 1)));
    EXPECT_TRUE(tree().find(1)->accounts.find(10)->drives.find(100)->synchros.isEmpty());
}

TEST_F(CoherentCacheUpdateTest, AValueStoredThroughTheUpdatePathLandsWhereItsOwnParentIdsPoint)
{
    // addDrive places by its argument: drive 200 says account 11 but sits in account 10.
    seed({withAccounts(makeUser(1), {makeAccount(10, 1), makeAccount(11, 1)})});
    run(cache->addDrive(makeDrive(200, 11, 1), 10));
    ASSERT_TRUE(tree().find(1)->accounts.find(10)->drives.contains(200));

    // Its synchronisation is written back through the drive's own account, 11.
    run(cache->addSynchro(makeSynchro(7, 200)));

    // Account 10 keeps its drive 200, still empty, while account 11 gains a drive 200 that holds
    // synchronisation 7. Of the two publications one is for addDrive and one for addSynchro, so
    // the write into the other account is still published once.
    const User user = *tree().find(1);
    EXPECT_TRUE(user.accounts.find(10)->drives.find(200)->synchros.isEmpty());
    ASSERT_TRUE(user.accounts.find(11)->drives.contains(200));
    EXPECT_TRUE(user.accounts.find(11)->drives.find(200)->synchros.contains(7));
    EXPECT_EQ(published.size(), 2u);
}

// The seeded tree is not replayed, so a newcomer has to read the current state itself. The next
// change then brings the whole tree, not just the user it concerns.
TEST_F(CoherentCacheUpdateTest, ASubscriberAttachedAfterAChangeDoesNotReceiveIt)
{
    seedStandardTree();
    std::vector<Users> late;
    Platform::Cancellable subscription =
        cache->usersPublisher().sink([&late](const Users &users) { late.push_back(users); });
    EXPECT_TRUE(late.empty());

    run(cache->removeUser(2));
    ASSERT_EQ(late.size(), 1u);
    EXPECT_EQ(late.front(), tree());
}

} // namespace
