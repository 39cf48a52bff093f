/*
 * Checks how ServerCoherentCache fills itself from a scripted engine: users, accounts, drives,
 * synchronisations and errors are requested in that order, and the replies are stored in the cache
 * as they arrive. The cache and the list jobs meet through the container, so the fixture registers
 * the same cache that the tests call. Further tests cover the published sequence, a refused list,
 * data kept across a new listing, and a container that disappears during a refresh.
 */
#include "LumoraCore/ServerBridge/Cache/ServerCoherentCache.h"
#include "LumoraCore/ServerBridge/Cache/VFSConversionCache.h"
#include "LumoraCore/ServerBridge/Jobs/SyncJobs.h"
#include "LumoraCore/Utils/AutoIncrementIDGenerator.h"
#include "support/DemoWorld.h"
#include "support/LogCapture.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Lumora;
using namespace LumoraTest;
using testing::ElementsAre;

namespace {

// The coherent cache registered where the list jobs store, and a scripted engine behind them.
class CoherentCacheRefreshTest : public testing::Test {
protected:
    using Users = ServerCoherentCache::Users;

    CoherentCacheRefreshTest()
    {
        using QuorvantixDI::Factory;
        storeScriptedEngine(container, engine);
        container.store(Factory::of<VFSConversionCaching>([c = conversions](const auto &, auto &) { return c; }));
        container.store(Factory::of<CoherentCache>([c = cache](const auto &, auto &) { return c; }));
        // Each published tree is noted as its number of synchronisations, so adding a user, an
        // account or a drive repeats the previous number.
        m_subscriptions.push_back(cache->usersPublisher().sink([this](const Users &users) {
            events.append(QStringLiteral("tree %1").arg(UsersTree::synchroPaths(users).size()));
        }));
        m_subscriptions.push_back(
            cache->serverErrorsPublisher().sink([this](const ServerCoherentCache::ServerErrors &errors) {
                events.append(QStringLiteral("server %1").arg(errors.size()));
            }));
    }

    QuorvantixDI::SimpleResolver container;
    LogCapture log{container};
    std::shared_ptr<ScriptedQueryFetcher> engine = std::make_shared<ScriptedQueryFetcher>();
    std::shared_ptr<VFSConversionCache> conversions = std::make_shared<VFSConversionCache>();
    std::shared_ptr<ServerCoherentCache> cache = std::make_shared<ServerCoherentCache>(&container);
    QStringList events;

private:
    // Declared last and so destroyed first, which ends the subscriptions before the event list
    // they write to is gone.
    Platform::CancellableBag m_subscriptions;
};

TEST_F(CoherentCacheRefreshTest, TheFiveListsComeInOrderAndFillTheMirror)
{
    DemoWorld::standard().script(*engine);
    TestSupport::await(cache->refresh());

    EXPECT_THAT(engine->sentNumbers(),
                ElementsAre(RequestNum::USER_INFOLIST, RequestNum::ACCOUNT_INFOLIST, RequestNum::DRIVE_INFOLIST,
                            RequestNum::SYNC_INFOLIST, RequestNum::ERROR_INFOLIST));
    const auto contexts = TestSupport::await(cache->getSynchroContexts());
    ASSERT_EQ(contexts.size(), 4);
    // The contexts run through the whole tree in order, each with its synchronisation, drive and
    // user. Index 2 is on the "Archive" drive, and index 3 belongs to the second user.
    EXPECT_EQ(contexts[2].synchro->dbId, 1010);
    EXPECT_EQ(contexts[2].drive->name, QStringLiteral("Archive"));
    EXPECT_EQ(contexts[3].user->name, QStringLiteral("Bo Demo"));
    // The error list comes last, when the synchronisation that error 2 belongs to is already
    // stored.
    EXPECT_TRUE(TestSupport::await(cache->getSynchro(1000))->errors.contains(2));
    EXPECT_TRUE(log.messagesStartingWith(QString::fromLatin1(ServerCoherentCache::kFailurePrefix)).isEmpty());
}

TEST_F(CoherentCacheRefreshTest, ClearAndRefreshEmptiesFirstThenPublishesEachItem)
{
    DemoWorld::standard().script(*engine);
    TestSupport::await(cache->refresh());
    // Drops the events of the first refresh, which was needed so that there is something to clear.
    events.clear();

    TestSupport::await(cache->clearAndRefresh());

    // Server errors emptied, the empty tree, 2 users, 2 accounts, 3 drives, 4 synchronisations,
    // then the error list: its server error and its synchronisation's error.
    EXPECT_THAT(events, ElementsAre("server 0", "tree 0", "tree 0", "tree 0", "tree 0", "tree 0", "tree 0", "tree 0",
                                    "tree 0", "tree 1", "tree 2", "tree 3", "tree 4", "server 1", "tree 4"));
}

TEST_F(CoherentCacheRefreshTest, AFailedListEndsTheRefreshAndKeepsWhatCameBefore)
{
    const DemoWorld world = DemoWorld::standard();
    engine->reply(RequestNum::USER_INFOLIST, UserInfoListResponse{world.users});
    engine->reply(RequestNum::ACCOUNT_INFOLIST, AccountListResponse{world.accounts});
    // The lists for synchronisations and errors need no script, because the refusal ends the
    // refresh before they are requested.
    engine->refuse(RequestNum::DRIVE_INFOLIST, LMC::ExitCode::DbError);

    EXPECT_THROW(TestSupport::await(cache->refresh()), CallbackError);

    EXPECT_THAT(engine->sentNumbers(),
                ElementsAre(RequestNum::USER_INFOLIST, RequestNum::ACCOUNT_INFOLIST, RequestNum::DRIVE_INFOLIST));
    const Users users = TestSupport::await(cache->getUsers());
    // Nothing is rolled back: both users are there, and user 1 has its account 10.
    EXPECT_EQ(users.keys(), (std::vector<qint32>{1, 2}));
    EXPECT_TRUE(users.find(1)->accounts.contains(10));
}

TEST_F(CoherentCacheRefreshTest, ListingAgainKeepsWhatTheListDoesNotCarry)
{
    DemoWorld world = DemoWorld::standard();
    world.script(*engine);
    TestSupport::await(cache->refresh());
    // This is a copy, so the progress set on it reaches the cache through updateSynchro and not
    // before.
    Synchro held = *TestSupport::await(cache->getSynchro(1000));
    held.progress = SynchroProgressInfo::placeholder(LMC::SyncStatus{2});
    TestSupport::await(cache->updateSynchro(held));

    // The synchronisation changed mode; its errors are not sent again.
    world.synchros[0].supportVfs = true;
    world.synchros[0].virtualFileMode = LMC::VirtualFileMode{2};
    world.script(*engine);
    // Runs the synchronisation list job alone. A full refresh would fetch the errors again and
    // hide whether they had been kept.
    TestSupport::await(SyncJobs(&container).availableSync());

    const Synchro listed = *TestSupport::await(cache->getSynchro(1000));
    EXPECT_EQ(listed.virtualFileMode, LMC::VirtualFileMode{2});
    EXPECT_TRUE(listed.supportVfs);
    // The new mode comes from the list, while the errors and the progress come from the entry that
    // was already stored.
    EXPECT_EQ(listed.errors.keys(), (std::vector<qint32>{2}));
    EXPECT_EQ(listed.progress, held.progress);

    // Removal is by error id alone, so the cache must still find the synchronisation that holds
    // error 2 after it was listed again.
    TestSupport::await(cache->removeError(2));
    EXPECT_TRUE(TestSupport::await(cache->getSynchro(1000))->errors.isEmpty());
}

} // namespace

// An empty first list stores nothing, so nothing of that job notices the container is gone;
// the next job must not be built on it.
TEST(CoherentCacheLifetimeTest, ARefreshThatOutlivesItsContainerFailsWithoutReachingIntoIt)
{
    using QuorvantixDI::Factory;
    auto engine = std::make_shared<ScriptedQueryFetcher>();
    auto container = std::make_unique<QuorvantixDI::SimpleResolver>();
    storeScriptedEngine(*container, engine);
    // The cache gets a plain pointer to the container, which does not keep it alive. The local
    // shared pointer keeps the cache itself alive once the container is destroyed.
    auto cache = std::make_shared<ServerCoherentCache>(container.get());
    container->store(Factory::of<CoherentCache>([cache](const auto &, auto &) { return cache; }));

    engine->reply(RequestNum::USER_INFOLIST, UserInfoListResponse{});
    // Holding the reply fixes the order of events: the refresh sends its first request, the
    // container is destroyed, and then the empty user list arrives.
    Platform::OneShot<> reply = engine->holdNext(RequestNum::USER_INFOLIST);
    QCoro::Task<> refresh = cache->refresh();
    container.reset();
    reply.resolve();
    try {
        TestSupport::await(std::move(refresh));
        FAIL() << "the next list job was built on a destroyed container";
    } catch (const QuorvantixDI::ErrorDomain &error) {
        // The refresh reports the loss as an ordinary exception of kind containerGone, raised when
        // it turns to the next list.
        EXPECT_EQ(error.kind(), QuorvantixDI::ErrorDomain::Kind::containerGone);
    }
    // The account list was never requested, so the refresh stopped before the second job sent
    // anything.
    EXPECT_THAT(engine->sentNumbers(), ElementsAre(RequestNum::USER_INFOLIST));
}
