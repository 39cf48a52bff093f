/*
 * Drives MainViewModel through fakes for the cache, the conversion set and the engine, with a real
 * ViewRouter and temporary settings. A test prepares a MainViewWorld, creates the model with
 * start(), then publishes sets, picks a synchro or scripts engine replies. Results are read after
 * the event queue has been drained. Checks look at the model, the stored selection, the tabs the
 * router published and the shared log of the synchro observers. The race tests hold cache answers
 * back and release them by index, out of order.
 */
#include "Lumora/UI/MainWindow/MainView/MainViewModel.h"
#include "LumoraCore/ServerBridge/Cache/Observation/UsersObservationFactory.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilityGetAppStateQuery.h"
#include "LumoraResources/Symbols/LocalizedTextLookupFactory.h"
#include "Platform/Settings/SettingsKeys.h"
#include "support/FakeConversionCacheObservable.h"
#include "support/FakeSynchroCache.h"
#include "support/RecordingSynchroObservers.h"
#include "support/ReportingContainer.h"
#include "support/ScriptedQueryFetcher.h"
#include "support/TemporarySettings.h"
#include "support/TestSupport.h"
#include "support/UsersTreeValues.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Lumora;

namespace {

using MainViewUsers = LumoraTest::FakeSynchroCache::Users;

// One user, one account, one drive holding the synchronisations in the given order; each may
// carry a blocking error.
MainViewUsers blockingTree(std::initializer_list<std::pair<qint32, std::optional<BlockingSynchroError>>> synchros)
{
    // The numbers tie the levels together: 40 is passed for the drive and for its synchros, 10 for
    // the account and the drive, 1 for the user.
    Drive drive = LumoraTest::makeDrive(40, 10, 1);
    for (const auto &[id, blocking] : synchros) {
        Synchro synchro = LumoraTest::makeSynchro(id, 40);
        // An empty optional leaves the synchro without an error, so one tree can mix blocked and
        // unblocked synchros.
        synchro.latestError = blocking;
        drive.synchros.set(id, synchro);
    }
    MainViewUsers users;
    // The braces copy the drive into the account, so its synchros must be complete by now.
    users.set(1, LumoraTest::withAccounts(LumoraTest::makeUser(1),
                                          {LumoraTest::withDrives(LumoraTest::makeAccount(10, 1), {drive})}));
    return users;
}

// Same tree shape without errors. The order of the ids matters, because the model falls back to
// the first one. An empty list still gives a user, an account and a drive, just without synchros.
MainViewUsers mainViewTree(std::initializer_list<qint32> ids)
{
    Drive drive = LumoraTest::makeDrive(40, 10, 1);
    for (const qint32 id : ids)
        drive.synchros.set(id, LumoraTest::makeSynchro(id, 40));
    MainViewUsers users;
    users.set(1, LumoraTest::withAccounts(LumoraTest::makeUser(1),
                                          {LumoraTest::withDrives(LumoraTest::makeAccount(10, 1), {drive})}));
    return users;
}

// Makes a pick for setCurrentSynchro() from an id alone, without reading the cache.
UISynchro uiSynchroOf(qint32 id)
{
    return UISynchro(LumoraTest::makeSynchro(id, 40));
}

// Holds what the model resolves from its container, plus the records the tests compare. The router
// callback captures this, so a world must stay where it was constructed.
struct MainViewWorld {
    MainViewWorld()
    {
        auto &container = reporting.container;
        settings.registerIn(container);
        container.store(localizedTextLookupFactory());
        // The same object is stored under both cache interfaces, so what a test publishes and what
        // the model reads come from one place.
        container.store(QuorvantixDI::Factory::of<CoherentCache>([c = cache](const auto &, auto &) { return c; }));
        container.store(
            QuorvantixDI::Factory::of<CoherentCacheObservable>([c = cache](const auto &, auto &) { return c; }));
        container.store(usersObservationFactory());
        container.store(QuorvantixDI::Factory::of<VFSConversionCacheObservable>(
            [c = conversions](const auto &, auto &) { return c; }));
        container.store(
            QuorvantixDI::Factory::of<ViewRouter<MainViewTab>>([r = router](const auto &, auto &) { return r; }));
        observers.registerIn(container);
        LumoraTest::storeScriptedEngine(container, engine);
        // Records the tab of each published path. The clear() below discards whatever arrived
        // during setup.
        routerSubscription = router->currentPathPublisher().sink(
            [this](const Path<MainViewTab> &path) { tabs << static_cast<int>(path.mainTab); });
        tabs.clear();
    }

    // Kept out of the constructor so that a test can first fill the settings and the cache, or
    // hold answers. Draining lets the work queued by the model's creation finish.
    void start()
    {
        model = std::make_unique<MainViewModel>(reporting.container, nullptr);
        TestSupport::drainEvents();
    }

    // Empty when nothing is selected, so comparing it with an id fails the check instead of
    // dereferencing nothing.
    std::optional<qint64> selectedId() const
    {
        const auto synchro = model->currentSynchro();
        return synchro ? std::optional(synchro->dbId) : std::nullopt;
    }
    // Reads the setting itself, so that a selection which changed in the model but was not saved
    // shows up.
    qint64 storedId() const { return settings.settings->value(Platform::SettingsKeys::selectedSynchroDbId); }

    LumoraTest::ReportingContainer reporting;
    LumoraTest::TemporarySettings settings;
    std::shared_ptr<LumoraTest::FakeSynchroCache> cache = std::make_shared<LumoraTest::FakeSynchroCache>();
    std::shared_ptr<LumoraTest::FakeConversionCacheObservable> conversions =
        std::make_shared<LumoraTest::FakeConversionCacheObservable>();
    std::shared_ptr<ViewRouter<MainViewTab>> router = std::make_shared<ViewRouter<MainViewTab>>(MainViewTab::home);
    LumoraTest::RecordingSynchroObservers observers;
    std::shared_ptr<LumoraTest::ScriptedQueryFetcher> engine = std::make_shared<LumoraTest::ScriptedQueryFetcher>();
    // Main tab of every path the router published.
    QList<int> tabs;
    // Declared after tabs, so it is destroyed before the list its callback appends to.
    Platform::Cancellable routerSubscription;
    // Last member, hence destroyed first, while the container, the router and the fakes are still
    // alive.
    std::unique_ptr<MainViewModel> model;
};

// storedId is in the settings before the model exists; expectedId must end up both selected and
// stored.
struct RestoreCase {
    const char *name;
    qint64 storedId;
    qint64 expectedId;
};

class MainViewModelRestore : public testing::TestWithParam<RestoreCase> {};

TEST_P(MainViewModelRestore, SelectsTheStoredSynchroElseTheFirstAndStoresIt)
{
    MainViewWorld world;
    // Must come before start(), since the model restores its selection while starting.
    world.settings.settings->setValue(Platform::SettingsKeys::selectedSynchroDbId, GetParam().storedId);
    world.cache->store(mainViewTree({5, 7, 9}));
    world.start();

    EXPECT_EQ(world.selectedId(), GetParam().expectedId);
    EXPECT_EQ(world.storedId(), GetParam().expectedId);
    const QString id = QString::number(GetParam().expectedId);
    // One entry per observer, in this order, and for the final id only: restoring 7 must not point
    // the observers at 5 on the way.
    EXPECT_EQ(*world.observers.log, QStringList({"state(" + id + ")", "nodes(" + id + ")", "errors(" + id + ")"}));
}

// With synchros 5, 7 and 9, a stored 7 is found and kept. Neither 0 nor 99 matches one, so the
// first, 5, is selected and overwrites the stored value.
INSTANTIATE_TEST_SUITE_P(Table, MainViewModelRestore,
                         testing::Values(RestoreCase{"valid", 7, 7}, RestoreCase{"zero", 0, 5},
                                         RestoreCase{"missing", 99, 5}),
                         [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(MainViewModel, EmptySetSelectsNothingAndLeavesTheBlockingErrorTab)
{
    MainViewWorld world;
    // Starts on the blocking-error tab with no synchro that could carry an error; clearing the
    // list then leaves only moves made by the model.
    world.router->setCurrentTab(MainViewTab::blockingError);
    world.tabs.clear();
    world.start();

    EXPECT_FALSE(world.model->currentSynchroContext());
    EXPECT_FALSE(world.model->currentDrive());
    EXPECT_FALSE(world.model->currentUser());
    EXPECT_FALSE(world.model->currentBlockingError());
    EXPECT_FALSE(world.model->isCurrentSynchroConverting());
    // Exactly one move, to home.
    EXPECT_EQ(world.tabs, QList<int>({int(MainViewTab::home)}));
}

TEST(MainViewModel, RemovedSelectionFallsToTheFirstLeftAndLastRemovalKeepsIt)
{
    MainViewWorld world;
    world.settings.settings->setValue(Platform::SettingsKeys::selectedSynchroDbId, 7);
    world.cache->store(mainViewTree({5, 7, 9}));
    world.start();
    ASSERT_EQ(world.selectedId(), 7);

    // 7 is gone and the order is reversed. The fallback is 9, the first of the new set, not the
    // lowest id and not the former first.
    world.cache->publish(mainViewTree({9, 5}));
    TestSupport::drainEvents();
    EXPECT_EQ(world.selectedId(), 9);
    EXPECT_EQ(world.storedId(), 9);

    // With no synchro left there is nothing to fall back to, so both the selection and the stored
    // id stay at 9.
    world.cache->publish(mainViewTree({}));
    TestSupport::drainEvents();
    EXPECT_EQ(world.selectedId(), 9);
    EXPECT_EQ(world.storedId(), 9);
}

TEST(MainViewModel, RefreshOfTheSelectionRetargetsTheObserversAndEqualSetsAreDropped)
{
    MainViewWorld world;
    world.cache->store(mainViewTree({5, 7}));
    world.start();
    // Drops the entries made while 5 was being selected at start.
    world.observers.log->clear();

    auto renamed = mainViewTree({5, 7});
    // Only the user's name differs. Synchro 5 is unchanged, yet its context includes the user, so
    // the set counts as new and the observers are pointed at 5 again.
    renamed.find(1)->name = QStringLiteral("renamed");
    world.cache->publish(renamed);
    TestSupport::drainEvents();
    EXPECT_EQ(*world.observers.log, QStringList({"state(5)", "nodes(5)", "errors(5)"}));
    EXPECT_EQ(world.model->currentUser()->name, QStringLiteral("renamed"));

    world.observers.log->clear();
    // The same value a second time: the set equals the last one, and the observers must not be
    // touched.
    world.cache->publish(renamed);
    TestSupport::drainEvents();
    EXPECT_TRUE(world.observers.log->isEmpty());
}

TEST(MainViewModel, BlockingErrorIsRepublishedPerSetAndClearedOnlyFromItsTab)
{
    MainViewWorld world;
    world.cache->store(mainViewTree({5, 7}));
    world.start();
    // Leaves home first, so that the jump to the blocking-error tab starts from an ordinary tab.
    world.router->setCurrentTab(MainViewTab::activities);
    world.tabs.clear();

    // Two sets with different errors on the selected synchro 5. The second arrives when the
    // blocking-error tab already shows, and the router must still publish it again, which gives
    // two entries.
    world.cache->publish(blockingTree({{5, BlockingSynchroError::asleep}, {7, std::nullopt}}));
    TestSupport::drainEvents();
    world.cache->publish(blockingTree({{5, BlockingSynchroError::wakingUp}, {7, std::nullopt}}));
    TestSupport::drainEvents();
    const int blocking = int(MainViewTab::blockingError);
    EXPECT_EQ(world.tabs, QList<int>({blocking, blocking}));
    EXPECT_EQ(world.model->currentBlockingError()->error, BlockingSynchroError(BlockingSynchroError::wakingUp));

    // Cleared while the blocking-error tab shows: back home.
    world.tabs.clear();
    world.cache->publish(mainViewTree({5, 7}));
    TestSupport::drainEvents();
    EXPECT_EQ(world.tabs, QList<int>({int(MainViewTab::home)}));

    // Cleared while another tab shows: that tab stays.
    world.cache->publish(blockingTree({{5, BlockingSynchroError::maintenance}, {7, std::nullopt}}));
    TestSupport::drainEvents();
    // Moves away while the error still stands, so its end finds another tab showing.
    world.router->setCurrentTab(MainViewTab::storage);
    world.tabs.clear();
    world.cache->publish(mainViewTree({5, 7}));
    TestSupport::drainEvents();
    EXPECT_TRUE(world.tabs.isEmpty());
    EXPECT_EQ(world.router->currentPath().mainTab, MainViewTab::storage);
}

TEST(MainViewModel, ConvertingFollowsTheCurrentSynchro)
{
    MainViewWorld world;
    world.cache->store(mainViewTree({5, 7}));
    world.start();

    // Nothing was stored, so 5 is current. Converting 7 alone must not count for it; adding 5 to
    // the set must.
    world.conversions->set({7});
    TestSupport::drainEvents();
    EXPECT_FALSE(world.model->isCurrentSynchroConverting());
    world.conversions->set({5, 7});
    TestSupport::drainEvents();
    EXPECT_TRUE(world.model->isCurrentSynchroConverting());
    // The model exposes the whole set, including synchros that are not selected.
    EXPECT_EQ(world.model->convertingSynchroIds(), QSet<qint32>({5, 7}));
}

TEST(MainViewModel, TwoQuickPicksEndOnTheSecond)
{
    MainViewWorld world;
    world.cache->store(mainViewTree({5, 7, 9}));
    world.start();
    // Set after start() so that the initial load is already answered. From here reads wait for
    // release().
    world.cache->holdAnswers = true;

    // Each pick leaves one held read: index 0 for 7, index 1 for 9.
    world.model->setCurrentSynchro(uiSynchroOf(7));
    world.model->setCurrentSynchro(uiSynchroOf(9));
    // The second pick's read answers first.
    world.cache->release(1);
    TestSupport::drainEvents();
    // The answer for 7 arrives last. Applying answers in order of arrival would end on 7, so the
    // model has to ignore one that a newer pick has replaced.
    world.cache->release(0);
    TestSupport::drainEvents();

    EXPECT_EQ(world.selectedId(), 9);
    EXPECT_EQ(world.storedId(), 9);
}

TEST(MainViewModel, LateInitialLoadIsDroppedOnceALiveSetApplied)
{
    MainViewWorld world;
    // Set before start(), unlike in the test above, so that the initial load itself stays pending
    // as read 0.
    world.cache->holdAnswers = true;
    world.cache->store(mainViewTree({5}));
    world.start();
    ASSERT_EQ(world.cache->reads, QStringList({"getSynchroContexts()"}));

    // The live set overtakes the pending load and makes the model read the context of 7, held as
    // read 1.
    world.cache->publish(mainViewTree({7}));
    TestSupport::drainEvents();
    ASSERT_EQ(world.cache->reads.last(), QStringLiteral("getSynchroContext(7)"));
    world.cache->release(1);
    TestSupport::drainEvents();
    ASSERT_EQ(world.selectedId(), 7);

    // The initial read answers with the older tree.
    world.cache->store(mainViewTree({5}));
    // If this answer were applied, 7 would be missing from the set and the selection would fall to
    // 5.
    world.cache->release(0);
    TestSupport::drainEvents();
    EXPECT_EQ(world.selectedId(), 7);
    // Still the initial load and the read for 7: the dropped answer starts no read for 5.
    EXPECT_EQ(world.cache->reads.size(), 2);
}

// engineText is the engine's answer to the app state query, and shown is whether the welcome block
// may appear.
struct WelcomeCase {
    const char *name;
    std::optional<QString> engineText; // none: the engine refuses
    bool shown;
};

class MainViewModelWelcome : public testing::TestWithParam<WelcomeCase> {};

TEST_P(MainViewModelWelcome, OnlyExactlyOneShowsTheWelcomeBlock)
{
    MainViewWorld world;
    world.start();
    // The answer is scripted before the model asks, so the request finds it ready.
    if (GetParam().engineText)
        world.engine->reply(RequestNum::UTILITY_GET_APPSTATE, UtilityGetAppStateResponse{*GetParam().engineText});
    else
        world.engine->refuse(RequestNum::UTILITY_GET_APPSTATE, LMC::ExitCode::DataError);

    world.model->loadShowOnboarding();
    TestSupport::drainEvents();

    EXPECT_EQ(world.model->showOnboarding(), GetParam().shown);
    // A single request in total, so start() itself sends none.
    ASSERT_EQ(world.engine->sent().size(), 1);
    EXPECT_EQ(world.engine->last().params(), QStringLiteral(R"({"key":9})"));
}

// The text is compared as it stands: " 1" is not trimmed, and an empty text, another word or a
// refusal hides the block.
INSTANTIATE_TEST_SUITE_P(Table, MainViewModelWelcome,
                         testing::Values(WelcomeCase{"one", QStringLiteral("1"), true},
                                         WelcomeCase{"spaceOne", QStringLiteral(" 1"), false},
                                         WelcomeCase{"empty", QString(), false},
                                         WelcomeCase{"word", QStringLiteral("yes"), false},
                                         WelcomeCase{"refused", std::nullopt, false}),
                         [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(MainViewModel, DismissWritesZeroThenReadsAgainEvenWhenTheWriteFails)
{
    // A new world for each pass, so the request log and the welcome state start afresh.
    for (const bool writeFails : {false, true}) {
        SCOPED_TRACE(writeFails);
        MainViewWorld world;
        world.start();
        // The first read shows the block, which the dismissal needs as its starting point.
        world.engine->reply(RequestNum::UTILITY_GET_APPSTATE, UtilityGetAppStateResponse{QStringLiteral("1")});
        world.model->loadShowOnboarding();
        TestSupport::drainEvents();
        ASSERT_TRUE(world.model->showOnboarding());

        if (writeFails)
            world.engine->refuse(RequestNum::UTILITY_SET_APPSTATE, LMC::ExitCode::DataError);
        else
            world.engine->replyEmpty(RequestNum::UTILITY_SET_APPSTATE);
        // Answer to the second read. After a failed write the engine still holds "1"; after a
        // successful one it holds "0".
        world.engine->reply(RequestNum::UTILITY_GET_APPSTATE,
                            UtilityGetAppStateResponse{writeFails ? QStringLiteral("1") : QStringLiteral("0")});
        world.model->dismissOnboarding();
        TestSupport::drainEvents();

        // The write must come between the two reads, and its failure must not cancel the second
        // one.
        EXPECT_EQ(world.engine->sentNumbers(),
                  QList<RequestNum>({RequestNum::UTILITY_GET_APPSTATE, RequestNum::UTILITY_SET_APPSTATE,
                                     RequestNum::UTILITY_GET_APPSTATE}));
        EXPECT_EQ(world.engine->sent().at(1).params(), QStringLiteral(R"({"key":9,"value":"MA=="})"));
        // What counts is the second read, not the dismissal: the block stays visible when the
        // write failed and disappears when it succeeded.
        EXPECT_EQ(world.model->showOnboarding(), writeFails);
    }
}

} // namespace
