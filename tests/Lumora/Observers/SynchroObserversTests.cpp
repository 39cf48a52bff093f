/*
 * Runs the same switching tests over three observers that follow one chosen synchronisation: its
 * state, its file activities and its errors. A traits type for each observer supplies its
 * construction, its publisher and a short text form of its values, so one test body can state what
 * to expect of them all. Trees are published through a fake cache, a virtual clock drives the
 * throttling, and draining the events delivers the results. A switch sends a reset at once, then
 * reads the cache and subscribes on a later turn. The remaining tests cover error grouping and the
 * holders built on the state observer.
 */
#include "Lumora/Observers/ObservedUISynchroState.h"
#include "Lumora/Observers/SynchroErrorsObserver.h"
#include "Lumora/Observers/UISynchroNodesObserver.h"
#include "Lumora/Observers/UISynchroStateObserver.h"
#include "Platform/Async/VirtualClock.h"
#include "support/FakeSynchroCache.h"
#include "support/ReportingContainer.h"
#include "support/TestSupport.h"
#include "support/UsersTreeValues.h"

#include <gtest/gtest.h>

#include <memory>

using namespace std::chrono_literals;

namespace {

using Users = LumoraTest::FakeSynchroCache::Users;

// A constant start keeps activity times the same on every run; each node is placed as many seconds
// after it as its id.
const QDateTime kBaseDate(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);

// Step n of a synchronisation's life: n file activities (ids id*10+1.., a higher id is newer) and n
// errors (ids id*100+1..).
Lumora::Synchro synchro(qint32 id, qint32 n)
{
    // synchro(2, 3) has activities 21, 22, 23 and errors 201, 202, 203, and a step of 0 has
    // neither. Keep n below 10: with n = 11, synchronisation 1 would reach activity 21, which
    // belongs to synchronisation 2. The 40 is the drive that the tree below creates.
    Lumora::Synchro value = LumoraTest::makeSynchro(id, 40);
    for (qint32 index = 1; index <= n; ++index) {
        const qint32 nodeId = id * 10 + index;
        value.addOrUpdateSynchNode(LumoraTest::makeNode(nodeId, kBaseDate.addSecs(nodeId)));
        const qint32 errorId = id * 100 + index;
        value.errors.set(errorId, LumoraTest::makeError(errorId, id));
    }
    return value;
}

// Puts the synchronisations under one drive, 40, of account 10 of user 1. Each publish hands over
// a complete tree, so leaving a synchronisation out is how a test removes it.
Users tree(std::initializer_list<Lumora::Synchro> synchros)
{
    Lumora::Drive drive = LumoraTest::makeDrive(40, 10, 1);
    for (const auto &value : synchros)
        drive.synchros.set(value.dbId, value);
    Users users;
    users.set(1, LumoraTest::withAccounts(LumoraTest::makeUser(1),
                                          {LumoraTest::withDrives(LumoraTest::makeAccount(10, 1), {drive})}));
    return users;
}

struct World {
    LumoraTest::ReportingContainer reporting;
    std::shared_ptr<LumoraTest::FakeSynchroCache> cache = std::make_shared<LumoraTest::FakeSynchroCache>();
    std::shared_ptr<Platform::VirtualClock> clock = std::make_shared<Platform::VirtualClock>();
    // Built from the cache's publisher, so the cache has to be declared before it.
    std::shared_ptr<Lumora::UsersObservation> users =
        std::make_shared<Lumora::UsersObservation>(cache->usersPublisher());

    // Long enough for every throttle window to close.
    void settle()
    {
        // The clock goes first: closing a throttle window releases values that still need the
        // drain to be delivered.
        clock->advance(2s);
        TestSupport::drainEvents();
    }
};

// An empty list gives an empty text, which is what the activities and the errors show right after
// a switch.
QString joined(const QList<qint64> &ids)
{
    QStringList texts;
    for (const qint64 id : ids)
        texts << QString::number(id);
    return texts.join(u',');
}

// Each observer's values written so that the step of the synchronisation they come from shows:
// expected(id, 0) is the value right after a switch to id.
struct StateTraits {
    using Observer = Lumora::UISynchroStateObserver;
    // Tells the removal test which outcome to expect: with false, an observer sends its empty
    // value when its synchronisation disappears.
    static constexpr bool keepsLastValueWhenRemoved = false;

    static std::unique_ptr<Observer> make(World &world)
    {
        return std::make_unique<Observer>(world.cache, world.users, world.clock, world.reporting.container);
    }
    static auto publisher(const Observer &observer) { return observer.synchroStatePublisher(); }
    static QString describe(const Lumora::UISynchroState &state)
    {
        // Error count 3 of synchronisation 2 reads "2:3". A state without an id shows -1, which
        // cannot be mistaken for one of the ids used here.
        return QStringLiteral("%1:%2").arg(state.syncDbId.value_or(-1)).arg(state.errorCount);
    }
    static QString current(const Observer &observer) { return describe(observer.synchroState()); }
    static QString expected(qint32 id, qint32 n) { return QStringLiteral("%1:%2").arg(id).arg(n); }
};

struct NodesTraits {
    using Observer = Lumora::UISynchroNodesObserver;
    static constexpr bool keepsLastValueWhenRemoved = false;

    static std::unique_ptr<Observer> make(World &world)
    {
        return std::make_unique<Observer>(world.cache, world.users, world.clock, world.reporting.container);
    }
    static auto publisher(const Observer &observer) { return observer.synchroNodesPublisher(); }
    static QString describe(const QList<Lumora::UISynchroNodeContext> &rows)
    {
        QList<qint64> ids;
        for (const auto &row : rows)
            ids << row.id();
        return joined(ids);
    }
    static QString current(const Observer &observer) { return describe(observer.synchroNodes()); }
    // Newest first.
    static QString expected(qint32 id, qint32 n)
    {
        // expected(2, 3) is "23,22,21": the higher id has the later time and so comes first.
        QList<qint64> ids;
        for (qint32 index = n; index >= 1; --index)
            ids << id * 10 + index;
        return joined(ids);
    }
};

struct ErrorsTraits {
    using Observer = Lumora::SynchroErrorsObserver;
    // Here a removal sends nothing, and the last grouping stays readable.
    static constexpr bool keepsLastValueWhenRemoved = true;

    // Takes no clock, unlike the other two: this observer does not throttle.
    static std::unique_ptr<Observer> make(World &world) { return std::make_unique<Observer>(world.cache, world.users); }
    static auto publisher(const Observer &observer) { return observer.synchroErrorsPublisher(); }
    static QString describe(const Lumora::SynchroErrorsByCategory &grouping)
    {
        QList<qint64> ids;
        // Flattens the categories into one list of ids, so step 3 of synchronisation 2 reads
        // "201,202,203" with no trace of the grouping. The grouping itself has a test of its own.
        for (const auto &[category, errors] : grouping) {
            for (const auto &error : errors)
                ids << error.id();
        }
        return joined(ids);
    }
    static QString current(const Observer &observer) { return describe(observer.synchroErrors()); }
    static QString expected(qint32 id, qint32 n)
    {
        QList<qint64> ids;
        for (qint32 index = 1; index <= n; ++index)
            ids << id * 100 + index;
        return joined(ids);
    }
};

// Shared set-up for the typed tests: a tree with synchronisation 1 at step 1 and 2 at step 2, and
// a subscriber that writes down each value as text.
template <class Traits>
class SwitchableObserver : public testing::Test {
protected:
    void SetUp() override
    {
        world.cache->publish(tree({synchro(1, 1), synchro(2, 2)}));
        observer = Traits::make(world);
        // Subscribed before a test makes its first switch, so the resets are recorded too.
        subscription =
            Traits::publisher(*observer).sink([this](const auto &value) { values << Traits::describe(value); });
    }

    // The order matters on the way out: the subscription goes first, while the list it writes to
    // and the observer still exist.
    World world;
    std::unique_ptr<typename Traits::Observer> observer;
    QStringList values;
    Platform::Cancellable subscription;
};

using SwitchableObservers = testing::Types<StateTraits, NodesTraits, ErrorsTraits>;
// The fixture is a dependent base class in the typed tests, so they have to reach its members
// through this.
TYPED_TEST_SUITE(SwitchableObserver, SwitchableObservers);

TYPED_TEST(SwitchableObserver, EmitsNothingBeforeTheFirstSwitch)
{
    this->world.cache->publish(tree({synchro(1, 2), synchro(2, 3)}));
    this->world.settle();
    EXPECT_TRUE(this->values.isEmpty());
    // Until a synchronisation is chosen the observer neither reads the cache nor subscribes to it,
    // even when the tree changes.
    EXPECT_TRUE(this->world.cache->reads.isEmpty());
    EXPECT_EQ(this->world.cache->subscriberCount(), 0u);
}

TYPED_TEST(SwitchableObserver, AFastDoubleSwitchShowsBothResetsThenOnlyTheSecondSynchronisation)
{
    this->observer->observeSynchro(1);
    // Follows in the same turn, before the first switch's read has run. That read must be skipped
    // altogether: a single read is recorded below, and it is for synchronisation 2.
    this->observer->observeSynchro(2);
    // The resets arrive before the switches return.
    EXPECT_EQ(this->values, QStringList({TypeParam::expected(1, 0), TypeParam::expected(2, 0)}));

    TestSupport::drainEvents();
    EXPECT_EQ(this->values,
              QStringList({TypeParam::expected(1, 0), TypeParam::expected(2, 0), TypeParam::expected(2, 2)}));
    ASSERT_EQ(this->world.cache->reads.size(), 1);
    EXPECT_TRUE(this->world.cache->reads.first().endsWith(QStringLiteral("(2)")));

    // Moves synchronisation 2 to step 3 and leaves 1 alone, so one more value is due.
    this->world.cache->publish(tree({synchro(1, 1), synchro(2, 3)}));
    this->world.settle();
    // A change of the other synchronisation only.
    this->world.cache->publish(tree({synchro(1, 4), synchro(2, 3)}));
    this->world.settle();

    EXPECT_EQ(this->values, QStringList({TypeParam::expected(1, 0), TypeParam::expected(2, 0),
                                         TypeParam::expected(2, 2), TypeParam::expected(2, 3)}));
    EXPECT_EQ(TypeParam::current(*this->observer), TypeParam::expected(2, 3));
    EXPECT_EQ(this->world.cache->subscriberCount(), 1u);
}

TYPED_TEST(SwitchableObserver, ALateReadOfAnEarlierSwitchIsDroppedAndNeverSubscribes)
{
    // Keeps back the answers to reads, so that the test can choose the order in which they come.
    this->world.cache->holdAnswers = true;
    this->observer->observeSynchro(1);
    TestSupport::drainEvents();
    this->observer->observeSynchro(2);
    TestSupport::drainEvents();
    ASSERT_EQ(this->world.cache->reads.size(), 2);

    // Answers the second read first and the older one after it. The number is the position of the
    // read, not the id of the synchronisation.
    this->world.cache->release(1);
    TestSupport::drainEvents();
    this->world.cache->release(0);
    TestSupport::drainEvents();

    EXPECT_EQ(this->values,
              QStringList({TypeParam::expected(1, 0), TypeParam::expected(2, 0), TypeParam::expected(2, 2)}));
    EXPECT_EQ(TypeParam::current(*this->observer), TypeParam::expected(2, 2));
    // A subscription made by the late answer would show up here as a second one.
    EXPECT_EQ(this->world.cache->subscriberCount(), 1u);

    // Both synchronisations change, and only the one observed may send a value.
    this->world.cache->publish(tree({synchro(1, 5), synchro(2, 3)}));
    this->world.settle();
    EXPECT_EQ(this->values, QStringList({TypeParam::expected(1, 0), TypeParam::expected(2, 0),
                                         TypeParam::expected(2, 2), TypeParam::expected(2, 3)}));
}

TYPED_TEST(SwitchableObserver, AValueQueuedBeforeASwitchIsDropped)
{
    this->observer->observeSynchro(2);
    TestSupport::drainEvents();
    // A change delivered to the pipeline but still waiting for its turn on the GUI thread.
    this->world.cache->publish(tree({synchro(1, 1), synchro(2, 3)}));
    // Switches before the drain, so step 3 of synchronisation 2 is still queued. It must not turn
    // up after the reset of synchronisation 1, where it would show the wrong synchronisation's
    // data.
    this->observer->observeSynchro(1);
    TestSupport::drainEvents();

    EXPECT_EQ(this->values, QStringList({TypeParam::expected(2, 0), TypeParam::expected(2, 2),
                                         TypeParam::expected(1, 0), TypeParam::expected(1, 1)}));
    EXPECT_EQ(this->world.cache->subscriberCount(), 1u);
}

TYPED_TEST(SwitchableObserver, ASwitchToTheSameSynchronisationResetsAndRestarts)
{
    this->observer->observeSynchro(2);
    TestSupport::drainEvents();
    // Choosing the current synchronisation again is not ignored: there is a new reset and a new
    // read, and the old subscription is replaced, not added to.
    this->observer->observeSynchro(2);
    TestSupport::drainEvents();

    EXPECT_EQ(this->values, QStringList({TypeParam::expected(2, 0), TypeParam::expected(2, 2),
                                         TypeParam::expected(2, 0), TypeParam::expected(2, 2)}));
    EXPECT_EQ(this->world.cache->reads.size(), 2);
    EXPECT_EQ(this->world.cache->subscriberCount(), 1u);
}

TYPED_TEST(SwitchableObserver, ARemovedSynchronisationEmptiesTheValueOrKeepsTheLastGrouping)
{
    this->observer->observeSynchro(2);
    TestSupport::drainEvents();
    this->world.cache->publish(tree({synchro(1, 1), synchro(2, 3)}));
    this->world.settle();
    this->values.clear();

    // Synchronisation 2 is missing from this tree, which removes it.
    this->world.cache->publish(tree({synchro(1, 1)}));
    this->world.settle();

    // The errors observer stays at step 3 without sending anything, while the other two send the
    // empty value once.
    if (TypeParam::keepsLastValueWhenRemoved) {
        EXPECT_TRUE(this->values.isEmpty());
        EXPECT_EQ(TypeParam::current(*this->observer), TypeParam::expected(2, 3));
    } else {
        EXPECT_EQ(this->values, QStringList({TypeParam::expected(2, 0)}));
    }

    // Its values arrive again once it is back.
    this->world.cache->publish(tree({synchro(1, 1), synchro(2, 1)}));
    this->world.settle();
    EXPECT_EQ(this->values.last(), TypeParam::expected(2, 1));
}

TYPED_TEST(SwitchableObserver, AnUnknownSynchronisationGivesTheResetTwiceThenItsValuesOnceAdded)
{
    // The tree holds no synchronisation 3. The first reset comes from the switch itself, the
    // second from the read that finds nothing.
    this->observer->observeSynchro(3);
    TestSupport::drainEvents();
    EXPECT_EQ(this->values, QStringList({TypeParam::expected(3, 0), TypeParam::expected(3, 0)}));

    this->world.cache->publish(tree({synchro(1, 1), synchro(2, 2), synchro(3, 2)}));
    this->world.settle();
    // The subscription stays in place for an unknown id, so no further switch is needed once the
    // synchronisation appears.
    EXPECT_EQ(this->values.last(), TypeParam::expected(3, 2));
}

TYPED_TEST(SwitchableObserver, ALateSubscriberGetsNothingOldAndReadsTheCurrentValue)
{
    this->observer->observeSynchro(2);
    TestSupport::drainEvents();
    QStringList late;
    const Platform::Cancellable lateSubscription =
        TypeParam::publisher(*this->observer).sink([&late](const auto &value) { late << TypeParam::describe(value); });
    TestSupport::drainEvents();
    // The publisher does not replay its last value, so a subscriber that joins late has to ask the
    // observer for the current one.
    EXPECT_TRUE(late.isEmpty());
    EXPECT_EQ(TypeParam::current(*this->observer), TypeParam::expected(2, 2));
}

// The throttled observers.
template <class Traits>
class ThrottledObserver : public SwitchableObserver<Traits> {
};

using ThrottledObservers = testing::Types<StateTraits, NodesTraits>;
// A separate suite, so that these tests run for the state and the activities but not for the
// errors, which are not throttled.
TYPED_TEST_SUITE(ThrottledObserver, ThrottledObservers);

TYPED_TEST(ThrottledObserver, ABurstWithinTheWindowGivesOneValueTheLatest)
{
    this->observer->observeSynchro(2);
    TestSupport::drainEvents();
    // Opens a throttle window.
    this->world.cache->publish(tree({synchro(1, 1), synchro(2, 3)}));
    TestSupport::drainEvents();
    // Drops the value that opened the window, leaving only what the burst brings.
    this->values.clear();

    // Steps 4 and 5 arrive 100 and 200 milliseconds into the window and are held back. Once the
    // window closes only step 5 is sent, and step 4 is lost on purpose.
    this->world.clock->advance(100ms);
    this->world.cache->publish(tree({synchro(1, 1), synchro(2, 4)}));
    this->world.clock->advance(100ms);
    this->world.cache->publish(tree({synchro(1, 1), synchro(2, 5)}));
    TestSupport::drainEvents();
    EXPECT_TRUE(this->values.isEmpty());

    this->world.settle();
    EXPECT_EQ(this->values, QStringList({TypeParam::expected(2, 5)}));
}

TEST(SynchroErrorsObserver, PassesEveryChangeWithoutThrottle)
{
    World world;
    world.cache->publish(tree({synchro(2, 1)}));
    Lumora::SynchroErrorsObserver observer(world.cache, world.users);
    QStringList values;
    const Platform::Cancellable subscription = observer.synchroErrorsPublisher().sink(
        [&values](const Lumora::SynchroErrorsByCategory &grouping) { values << ErrorsTraits::describe(grouping); });
    observer.observeSynchro(2);
    TestSupport::drainEvents();

    world.cache->publish(tree({synchro(2, 2)}));
    // Published in the same turn as the step before it. Both must come through, although the clock
    // is not moved.
    world.cache->publish(tree({synchro(2, 3)}));
    TestSupport::drainEvents();

    // The first, empty entry is the reset sent by the switch.
    EXPECT_EQ(values, QStringList({QString(), QStringLiteral("201"), QStringLiteral("201,202"),
                                   QStringLiteral("201,202,203")}));

    // A change that leaves the records alone, with the same records or rebuilt equal ones, gives
    // no new grouping.
    Lumora::Synchro progressed = synchro(2, 3);
    // Changes something other than the errors, so the grouping must not be sent again.
    progressed.progress = Lumora::SynchroProgressInfo{};
    world.cache->publish(tree({progressed}));
    Lumora::Synchro reloaded = progressed;
    // Builds the same three records anew, so the observer has to compare their contents and cannot
    // rely on their being the same objects.
    reloaded.errors = {};
    for (const qint32 errorId : {201, 202, 203})
        reloaded.errors.set(errorId, LumoraTest::makeError(errorId, 2));
    world.cache->publish(tree({reloaded}));
    TestSupport::drainEvents();
    // Still the four values from above: neither publish added one.
    EXPECT_EQ(values.size(), 4) << values.join(QLatin1Char('|')).toStdString();
}

TEST(SynchroErrorsObserver, GroupsByCategoryInCacheOrderWithoutEmptyCategories)
{
    using Category = Lumora::UISynchroErrorCategory;
    // The conflict type is what moves a record into the conflicts category.
    auto conflict = [](qint32 id) {
        Lumora::ErrorInfo error = LumoraTest::makeError(id, 2);
        error.conflictType = LMC::ConflictType::EditEdit;
        return error;
    };
    // The kinds alternate and the ids are out of order, 9, 4, 2, 7. The groups must be 9, 2 and 4,
    // 7, which sorting by id would not give.
    const QList<Lumora::ErrorInfo> records{conflict(9), LumoraTest::makeError(4, 2, LMC::ErrorLevel::SyncPal),
                                           conflict(2), LumoraTest::makeError(7, 2, LMC::ErrorLevel::SyncPal)};

    const auto grouping = Lumora::SynchroErrorsObserver::categorizeErrors(records);

    // Exactly two groups, so categories without records are left out. Code that looks up a
    // category must allow for its absence, since at() throws on a missing key.
    ASSERT_EQ(grouping.size(), 2u);
    auto ids = [&grouping](Category category) {
        QList<qint64> found;
        for (const auto &error : grouping.at(category))
            found << error.id();
        return found;
    };
    EXPECT_EQ(ids(Category::conflicts), (QList<qint64>{9, 2}));
    EXPECT_EQ(ids(Category::systemAndPermissions), (QList<qint64>{4, 7}));
    EXPECT_TRUE(Lumora::SynchroErrorsObserver::categorizeErrors({}).empty());
}

TEST(ObservedUISynchroState, StartsFromTheCurrentStateAndFollowsTheObserver)
{
    World world;
    world.cache->publish(tree({synchro(2, 2)}));
    Lumora::UISynchroStateObserver observer(world.cache, world.users, world.clock, world.reporting.container);
    observer.observeSynchro(2);
    TestSupport::drainEvents();

    // Created after the observer has settled, so its value has to come from the observer's current
    // state; no new value is on the way.
    Lumora::ObservedUISynchroState holder(observer, nullptr);
    int changes = 0;
    QObject::connect(&holder, &Lumora::ObservedValueNotifier::changed, &holder, [&changes] { ++changes; });
    EXPECT_EQ(StateTraits::describe(holder.value()), QStringLiteral("2:2"));

    world.cache->publish(tree({synchro(2, 3)}));
    // The publish alone changes nothing; the value still has to pass the throttle and the event
    // queue.
    EXPECT_EQ(changes, 0);
    world.settle();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(StateTraits::describe(holder.value()), QStringLiteral("2:3"));
}

TEST(ObservedUISynchroState, AValueStillQueuedWhenTheHolderGoesIsDropped)
{
    World world;
    Lumora::UISynchroStateObserver observer(world.cache, world.users, world.clock, world.reporting.container);
    // Two holders on one observer: the one that goes is under test, and the one that stays shows
    // that values really were queued.
    auto gone = std::make_unique<Lumora::ObservedUISynchroState>(observer, nullptr);
    Lumora::ObservedUISynchroState stays(observer, nullptr);
    int staysChanges = 0;
    QObject::connect(&stays, &Lumora::ObservedValueNotifier::changed, &stays, [&staysChanges] { ++staysChanges; });
    // Nothing has been published, so the id is unknown and the state stays at the reset for 5.
    observer.observeSynchro(5);
    // Queued for both holders; one goes before its turn comes.
    gone.reset();
    // The switch has returned, yet the holder has not signalled: holders hear of a value on a
    // later turn, and that gap is where the other holder is destroyed.
    EXPECT_EQ(staysChanges, 0);
    TestSupport::drainEvents();
    EXPECT_GT(staysChanges, 0) << "the values were queued for both";
    EXPECT_EQ(stays.value(), Lumora::UISynchroState::reset(5));
}

} // namespace
