/*
 * Checks how the cache files errors: a server-level error goes into a separate list with its own
 * publisher, while another error goes into the synchronisation whose id it carries and so
 * republishes the tree. The tests also fix the number of publications on each channel, the
 * blocking condition derived from a synchronisation's errors, and the treatment of ids the cache
 * does not hold. They mostly seed a tree, run operations to completion, then compare the recorded
 * publications, the stored values and the failure log.
 */
#include "CoherentCacheTestFixture.h"

#include <functional>

using namespace Lumora;
using namespace LumoraTest;

namespace {

constexpr auto Server = LMC::ErrorLevel::Server;
// An error that stops its synchronisation, and one that does not.
constexpr auto Blocking = LMC::ExitCause::DriveMaintenance;
constexpr auto NotBlocking = LMC::ExitCause::Unknown;

class CoherentCacheErrorTest : public CoherentCacheTest {
protected:
    // User 1 → account 10 → drive 100 → synchronisations 1000 and 1001.
    void seedTree(std::initializer_list<Synchro> synchros = {makeSynchro(1000, 100), makeSynchro(1001, 100)})
    {
        seed({withAccounts(makeUser(1),
                           {withDrives(makeAccount(10, 1), {withSynchros(makeDrive(100, 10, 1), synchros)})})});
    }
    Synchro synchro(qint32 dbId) { return *run(cache->getSynchro(dbId)); }
    // Gives the latest published list, not a value read from the cache. It is empty when nothing
    // was published, and also after a test has cleared the record.
    ServerErrors serverErrors()
    {
        return publishedServerErrors.empty() ? ServerErrors() : publishedServerErrors.back();
    }
};

struct ErrorPublicationCase {
    const char *operation;
    std::function<QCoro::Task<>(ServerCoherentCache &)> call;
    std::size_t treePublications;
    std::size_t serverErrorPublications;
    bool throws = false;
};

// Each row starts from synchronisations 1000 and 1001, server error 1 and error 2 of 1000.
TEST_F(CoherentCacheErrorTest, EachErrorOperationPublishesEachChannelAsOftenAsItShould)
{
    // In the mixed list, errors 5 and 7 are server errors and give two server publications, 6
    // gives one of the tree, and 8 is skipped without a throw, unlike in the single-error call. A
    // list without server errors still publishes once on that channel, because it empties out the
    // held error 1. Clearing writes both synchronisations, hence two trees.
    const std::vector<ErrorPublicationCase> cases = {
        {"addOrUpdateError server", [](auto &c) { return c.addOrUpdateError(makeError(5, 0, Server)); }, 0, 1},
        {"addOrUpdateError synchronisation", [](auto &c) { return c.addOrUpdateError(makeError(5, 1001)); }, 1, 0},
        {"addOrUpdateError unknown synchronisation", [](auto &c) { return c.addOrUpdateError(makeError(5, 4000)); }, 0,
         0, true},
        {"updateErrors mixed",
         [](auto &c) {
             return c.updateErrors(
                 {makeError(5, 0, Server), makeError(6, 1001), makeError(7, 0, Server), makeError(8, 4000)});
         },
         1, 2},
        {"updateErrors synchronisation errors only", [](auto &c) { return c.updateErrors({makeError(5, 1001)}); }, 1,
         1},
        {"updateErrors empty", [](auto &c) { return c.updateErrors({}); }, 0, 1},
        {"removeError server", [](auto &c) { return c.removeError(1); }, 0, 1},
        {"removeError synchronisation", [](auto &c) { return c.removeError(2); }, 1, 0},
        {"removeError unknown", [](auto &c) { return c.removeError(99); }, 0, 0, true},
        {"clearErrors", [](auto &c) { return c.clearErrors(); }, 2, 1},
    };

    seedTree();
    for (const ErrorPublicationCase &row : cases) {
        SCOPED_TRACE(row.operation);
        // A new cache per row keeps the effects of one operation out of the next. Its users are
        // copied from the fixture's cache, which the rows do not touch.
        auto fresh = std::make_shared<ServerCoherentCache>(&container);
        for (const auto &[key, user] : tree())
            run(fresh->addUser(user));
        run(fresh->addOrUpdateError(makeError(1, 0, Server)));
        run(fresh->addOrUpdateError(makeError(2, 1000)));
        std::size_t treePublications = 0;
        std::size_t serverErrorPublications = 0;
        // Subscribed only after the setup, so that the setup's own publications are not counted.
        Platform::Cancellable trees = fresh->usersPublisher().sink([&](const Users &) { ++treePublications; });
        Platform::Cancellable errors =
            fresh->serverErrorsPublisher().sink([&](const ServerErrors &) { ++serverErrorPublications; });

        bool threw = false;
        try {
            run(row.call(*fresh));
        } catch (const CacheError &) {
            threw = true;
        }

        EXPECT_EQ(threw, row.throws);
        EXPECT_EQ(treePublications, row.treePublications);
        EXPECT_EQ(serverErrorPublications, row.serverErrorPublications);
    }
}

TEST_F(CoherentCacheErrorTest, AServerErrorGoesToTheServerErrorsOnly)
{
    // The error names synchronisation 999, which is not held. At server level that id is not
    // looked up, so there is neither a failure nor a tree publication.
    run(cache->addOrUpdateError(makeError(1, 999, Server)));

    ASSERT_EQ(publishedServerErrors.size(), 1u);
    EXPECT_EQ(publishedServerErrors[0].keys(), (std::vector<qint32>{1}));
    EXPECT_TRUE(published.empty());
}

// Error 1 leaves latestError null, error 2 sets it to maintenance, and error 3, with another
// cause, does not replace it. All three are stored, with one tree publication each.
TEST_F(CoherentCacheErrorTest, TheFirstBlockingConditionOfASynchronisationStays)
{
    seedTree();
    run(cache->addOrUpdateError(makeError(1, 1000, LMC::ErrorLevel::Node, NotBlocking)));
    EXPECT_FALSE(synchro(1000).latestError) << "a non-blocking error leaves none";

    run(cache->addOrUpdateError(makeError(2, 1000, LMC::ErrorLevel::SyncPal, Blocking)));
    EXPECT_EQ(synchro(1000).latestError, BlockingSynchroError(BlockingSynchroError::maintenance));

    run(cache->addOrUpdateError(makeError(3, 1000, LMC::ErrorLevel::SyncPal, LMC::ExitCause::DriveAsleep)));
    EXPECT_EQ(synchro(1000).latestError, BlockingSynchroError(BlockingSynchroError::maintenance));
    EXPECT_EQ(synchro(1000).errors.keys(), (std::vector<qint32>{1, 2, 3}));
    EXPECT_EQ(published.size(), 3u);
    EXPECT_TRUE(publishedServerErrors.empty());
}

TEST_F(CoherentCacheErrorTest, AnErrorOfAnUnknownSynchronisationIsRefused)
{
    seedTree();
    EXPECT_THROW(run(cache->addOrUpdateError(makeError(1, 4000))), CacheError);
    EXPECT_EQ(cacheFailures(),
              QStringList{failureLine("addOrUpdateError(_:)", QStringLiteral("synchroNotFound(4000)"))});
    EXPECT_TRUE(published.empty());
}

// Removal looks at one error only. In 1000, blocking error 2 comes first once error 1 is gone, and
// then nothing remains. In 1001, removing 4 leaves 3 and 5: error 3 comes first and does not
// block, so the result is null although 5 has a blocking cause.
TEST_F(CoherentCacheErrorTest, RemovingAnErrorRecomputesTheBlockingConditionFromTheFirstRemaining)
{
    seedTree();
    run(cache->addOrUpdateError(makeError(1, 1000, LMC::ErrorLevel::Node, NotBlocking)));
    run(cache->addOrUpdateError(makeError(2, 1000, LMC::ErrorLevel::Node, Blocking)));
    run(cache->addOrUpdateError(makeError(3, 1001, LMC::ErrorLevel::Node, NotBlocking)));
    run(cache->addOrUpdateError(makeError(4, 1001, LMC::ErrorLevel::Node, Blocking)));
    run(cache->addOrUpdateError(makeError(5, 1001, LMC::ErrorLevel::Node, Blocking)));

    run(cache->removeError(1));
    EXPECT_EQ(synchro(1000).latestError, BlockingSynchroError(BlockingSynchroError::maintenance))
        << "the second error now comes first";
    run(cache->removeError(2));
    EXPECT_FALSE(synchro(1000).latestError) << "no error left";
    run(cache->removeError(4));
    EXPECT_FALSE(synchro(1001).latestError) << "only the first remaining error is looked at";
}

// Id 7 is held both as a server error and by synchronisation 1000. A match among the server errors
// ends the removal, so one call takes away only one of the two.
TEST_F(CoherentCacheErrorTest, RemovingAServerErrorDoesNotLookIntoTheSynchronisations)
{
    seedTree();
    run(cache->addOrUpdateError(makeError(7, 0, Server)));
    run(cache->addOrUpdateError(makeError(7, 1000)));
    published.clear();

    run(cache->removeError(7));

    EXPECT_TRUE(serverErrors().isEmpty());
    EXPECT_TRUE(synchro(1000).errors.contains(7));
    EXPECT_TRUE(published.empty());
}

TEST_F(CoherentCacheErrorTest, RemovingAnErrorNobodyHoldsIsRefused)
{
    seedTree();
    EXPECT_THROW(run(cache->removeError(8)), CacheError);
    EXPECT_EQ(cacheFailures(), QStringList{failureLine("removeError(_:)", QStringLiteral("errorNotFound(8)"))});
    EXPECT_TRUE(published.empty());
    EXPECT_TRUE(publishedServerErrors.empty());
}

// Two of the three errors name synchronisations that are not held. They are counted in a single
// warning instead of causing a throw, and error 1 is still stored.
TEST_F(CoherentCacheErrorTest, AnErrorListSkipsTheSynchronisationsTheCacheDoesNotHold)
{
    seedTree();
    run(cache->updateErrors({makeError(1, 1000), makeError(2, 4000), makeError(3, 5000)}));

    const QString partial = QStringLiteral("[LM] Error cache update partial received=3 skippedMissingSync=2");
    EXPECT_EQ(log.count(partial), 1);
    EXPECT_EQ(log.levelOf(partial), LogLevel::warning);
    EXPECT_TRUE(synchro(1000).errors.contains(1));
    EXPECT_EQ(published.size(), 1u);
}

// The list replaces the server errors but not those of the synchronisations. Held error 1 is
// already missing from the first publication, {3}, which is followed by {3, 4}, while error 2 of
// synchronisation 1001 stays although the list does not name it.
TEST_F(CoherentCacheErrorTest, AnErrorListReplacesTheServerErrorsAndKeepsOtherSynchronisationErrors)
{
    seedTree();
    run(cache->addOrUpdateError(makeError(1, 0, Server)));
    run(cache->addOrUpdateError(makeError(2, 1001)));
    publishedServerErrors.clear();

    run(cache->updateErrors({makeError(3, 0, Server), makeError(4, 0, Server)}));

    ASSERT_EQ(publishedServerErrors.size(), 2u) << "one publication per server error";
    EXPECT_EQ(publishedServerErrors[0].keys(), (std::vector<qint32>{3})) << "the stale error is gone at once";
    EXPECT_EQ(publishedServerErrors[1].keys(), (std::vector<qint32>{3, 4}));
    EXPECT_TRUE(synchro(1001).errors.contains(2));
}

// An empty list is announced only if server errors were held: the first call is silent, the
// second, with error 1 held, publishes one empty list.
TEST_F(CoherentCacheErrorTest, AnErrorListWithoutServerErrorsPublishesTheEmptying)
{
    seedTree();
    run(cache->updateErrors({}));
    EXPECT_TRUE(publishedServerErrors.empty()) << "nothing held, nothing to announce";

    run(cache->addOrUpdateError(makeError(1, 0, Server)));
    publishedServerErrors.clear();
    const Users before = tree();
    published.clear();

    run(cache->updateErrors({}));

    ASSERT_EQ(publishedServerErrors.size(), 1u);
    EXPECT_TRUE(publishedServerErrors[0].isEmpty());
    EXPECT_EQ(tree(), before);
    EXPECT_TRUE(published.empty());
    EXPECT_TRUE(log.messagesStartingWith(QStringLiteral("[LM] Error cache update partial")).isEmpty());
}

// On an empty cache nothing is published. With two synchronisations, each is written back
// separately, so the tree comes out twice even though 1001 has no errors. The blocking condition
// is reset along with the errors.
TEST_F(CoherentCacheErrorTest, ClearingErrorsStoresEverySynchronisationAgain)
{
    run(cache->clearErrors());
    EXPECT_TRUE(published.empty());
    EXPECT_TRUE(publishedServerErrors.empty());

    seedTree();
    run(cache->addOrUpdateError(makeError(1, 0, Server)));
    run(cache->addOrUpdateError(makeError(2, 1000, LMC::ErrorLevel::Node, Blocking)));
    published.clear();
    publishedServerErrors.clear();

    run(cache->clearErrors());

    ASSERT_EQ(publishedServerErrors.size(), 1u);
    EXPECT_TRUE(publishedServerErrors[0].isEmpty());
    EXPECT_EQ(published.size(), 2u) << "one per synchronisation, with or without errors";
    EXPECT_TRUE(synchro(1000).errors.isEmpty());
    EXPECT_FALSE(synchro(1000).latestError);
}

// Unlike clearErrors, clear publishes the tree even if it was already empty, but it stays silent
// about server errors when none are held.
TEST_F(CoherentCacheErrorTest, ClearingAnEmptyCachePublishesTheEmptyTreeOnce)
{
    run(cache->clear());
    ASSERT_EQ(published.size(), 1u);
    EXPECT_TRUE(published[0].isEmpty());
    EXPECT_TRUE(publishedServerErrors.empty());
}

// Conversion 42 belongs to no synchronisation in the tree, so clearing has to empty the whole
// conversion record and not just the ids found in the tree.
TEST_F(CoherentCacheErrorTest, ClearingForgetsTheTreeTheServerErrorsAndEveryConversion)
{
    seedTree();
    run(cache->addOrUpdateError(makeError(1, 0, Server)));
    run(conversions->beginConversion(1000));
    run(conversions->beginConversion(42));
    publishedServerErrors.clear();

    run(cache->clear());

    EXPECT_TRUE(tree().isEmpty());
    ASSERT_EQ(published.size(), 1u);
    EXPECT_TRUE(published.back().isEmpty());
    ASSERT_EQ(publishedServerErrors.size(), 1u);
    EXPECT_TRUE(publishedServerErrors[0].isEmpty());
    EXPECT_FALSE(run(conversions->isConverting(42)));
}

} // namespace
