/*
 * Tests the publisher chain from subject to sink: the operators, delivery on the main thread, and
 * what each kind of subject replays to a new subscriber. Most tests build a chain, send values and
 * compare what a Recorder collected. The returned Cancellable keeps the subscription alive, so it
 * is held in a variable even where it is not used again. Throttling runs on a virtual clock, and
 * main-thread delivery happens only when the test lets events run.
 */
#include "Platform/Async/VirtualClock.h"
#include "Platform/Reactive/CurrentValueSubject.h"
#include "Platform/Reactive/MainThreadDelivery.h"
#include "Platform/Reactive/PassthroughSubject.h"
#include "Platform/Reactive/Published.h"

#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <array>

using namespace Platform;
using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {
template <class T>
struct Recorder {
    std::vector<T> values;
    // The receiver holds the recorder's address, so the recorder must not move and must outlive
    // the subscription. Declaring it before the subscription ensures the latter.
    auto receiver()
    {
        return [this](const T &value) { values.push_back(value); };
    }
};
} // namespace

TEST(PublisherTest, MapCompactMapAndFilterChain)
{
    PassthroughSubject<int> subject;
    Recorder<std::string> out;
    // Of 1 to 5, the filter drops 3 and compactMap drops the even 2 and 4, which leaves 1 and 5 to
    // become "10" and "50".
    auto subscription = subject.publisher()
                            .filter([](int v) { return v != 3; })
                            .compactMap([](int v) { return v % 2 ? std::optional<int>(v * 10) : std::nullopt; })
                            .map([](int v) { return std::to_string(v); })
                            .sink(out.receiver());
    for (int v : {1, 2, 3, 4, 5})
        subject.send(v);
    EXPECT_THAT(out.values, ElementsAre("10", "50"));
}

TEST(PublisherTest, RemoveDuplicatesDropsOnlyConsecutiveRepeats)
{
    PassthroughSubject<int> subject;
    Recorder<int> out;
    // Each value is compared with the one just before it, so the 1 after the run of 2s passes
    // again.
    auto subscription = subject.publisher().removeDuplicates().sink(out.receiver());
    for (int v : {1, 1, 2, 2, 2, 1, 3, 3})
        subject.send(v);
    EXPECT_THAT(out.values, ElementsAre(1, 2, 1, 3));
}

TEST(PublisherTest, CombineLatestWaitsForEveryInputThenEmitsOnEachChange)
{
    PassthroughSubject<int> numbers;
    CurrentValueSubject<std::string> names("a");
    Recorder<std::tuple<int, std::string>> out;
    auto subscription = combineLatest(numbers.publisher(), names.publisher()).sink(out.receiver());
    // The names side already holds "a", but numbers has sent nothing, so no pair can be formed
    // yet.
    EXPECT_THAT(out.values, IsEmpty());
    numbers.send(1);
    names.send("b");
    numbers.send(2);
    EXPECT_THAT(out.values, ElementsAre(std::make_tuple(1, "a"), std::make_tuple(1, "b"), std::make_tuple(2, "b")));
    subscription.cancel();
    numbers.send(3);
    EXPECT_EQ(out.values.size(), 3u);
}

TEST(PublisherTest, ThrottleEmitsFirstAtOnceThenTheLatestPerWindow)
{
    auto clock = std::make_shared<VirtualClock>();
    struct Case {
        bool latest;
        std::vector<int> expected;
    };
    // In both runs 1 passes at once and opens a window in which 2, 3 and 4 arrive. With latest
    // set, each replaces the held value and 4 goes out at 500 ms; without it the first one held,
    // 2, is kept. By the time 6 is sent no window is open, so it passes at once.
    for (const auto &[latest, expected] : {Case{true, {1, 4, 6}}, Case{false, {1, 2, 6}}}) {
        PassthroughSubject<int> subject;
        Recorder<int> out;
        auto subscription = subject.publisher().throttle(500ms, clock, latest).sink(out.receiver());
        subject.send(1); // passes at once
        subject.send(2);
        clock->advance(100ms);
        subject.send(3);
        subject.send(4);
        clock->advance(400ms); // window ends: the held value goes out and a new window opens
        clock->advance(500ms); // nothing held: the window closes
        subject.send(6);
        clock->advance(1s);
        EXPECT_EQ(out.values, expected) << "latest=" << latest;
    }
}

TEST(PublisherTest, ThrottleCancelledDropsTheHeldValue)
{
    auto clock = std::make_shared<VirtualClock>();
    PassthroughSubject<int> subject;
    Recorder<int> out;
    auto subscription = subject.publisher().throttle(500ms, clock).sink(out.receiver());
    subject.send(1);
    subject.send(2);
    subscription.cancel();
    // Twice the window, long enough for the held 2 to have gone out if cancelling had not dropped
    // it.
    clock->advance(1s);
    EXPECT_THAT(out.values, ElementsAre(1));
    // Cancelling must also remove the timer, not just make it do nothing when it fires.
    EXPECT_EQ(clock->pendingTimers(), 0u);
}

TEST(PublisherTest, ReceiveOnMainDeliversOnTheNextTurnAndDropsAfterCancel)
{
    PassthroughSubject<int> subject;
    Recorder<int> out;
    auto subscription = subject.publisher().receiveOnMain().sink(out.receiver());
    subject.send(1);
    EXPECT_THAT(out.values, IsEmpty());
    TestSupport::drainEvents();
    EXPECT_THAT(out.values, ElementsAre(1));

    subject.send(2);
    // The 2 is already queued when the subscription ends, so the check has to happen at delivery,
    // not only when sending.
    subscription.cancel();
    TestSupport::drainEvents();
    EXPECT_THAT(out.values, ElementsAre(1));
}

TEST(PublisherTest, ReceiveOnMainHopsFromAWorkerThread)
{
    PassthroughSubject<int> subject;
    std::thread::id deliveredOn;
    auto subscription =
        subject.publisher().receiveOnMain().sink([&](int) { deliveredOn = std::this_thread::get_id(); });
    // join returns once the worker has sent, so the value is already queued when the events are
    // drained on this thread.
    std::thread([&] { subject.send(1); }).join();
    TestSupport::drainEvents();
    EXPECT_TRUE(deliveredOn == std::this_thread::get_id());
}

TEST(PublisherTest, ReceiveOnMainDeliversEveryValueOfATurnInOnePostedEventInSendOrder)
{
    // Counts the queued calls the event loop delivers.
    struct QueuedCalls : QObject {
        int count = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            // MetaCall is the event type Qt uses for queued calls; returning false lets each event
            // go on to its receiver.
            count += event->type() == QEvent::MetaCall;
            return false;
        }
    };
    // Clears calls left over from earlier work, which would otherwise be counted below.
    TestSupport::drainEvents();
    PassthroughSubject<int> numbers;
    PassthroughSubject<std::string> names;
    std::vector<std::string> delivered;
    auto first = numbers.publisher().receiveOnMain().sink([&](int value) {
        delivered.push_back("n" + std::to_string(value));
        // Sends from inside a delivery. The 99 must wait for the next turn and not join the batch
        // being delivered.
        if (value == 1)
            numbers.send(99);
    });
    auto second = names.publisher().receiveOnMain().sink([&](const std::string &value) { delivered.push_back(value); });
    numbers.send(1);
    names.send("x");
    // Joining before the next send fixes the order across threads: n2 and y come after x and
    // before n3.
    std::thread([&] {
        numbers.send(2);
        names.send("y");
    }).join();
    numbers.send(3);

    QueuedCalls calls;
    // A filter on the application object sees the events of every object in the main thread, so
    // the posted call is counted whichever object receives it.
    QCoreApplication::instance()->installEventFilter(&calls);
    QCoreApplication::sendPostedEvents(); // one turn
    EXPECT_EQ(calls.count, 1);
    EXPECT_THAT(delivered, ElementsAre("n1", "x", "n2", "y", "n3"));

    // Sent during a delivery: the next turn.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::instance()->removeEventFilter(&calls);
    EXPECT_EQ(calls.count, 2);
    EXPECT_THAT(delivered, ElementsAre("n1", "x", "n2", "y", "n3", "n99"));
}

// Work held in place and work held on the heap, moved along as the queue grows: each holds its
// captures exactly once, runs, and lets them go when dropped.
TEST(MainThreadWorkTest, SmallAndLargeWorkKeepTheirCapturesOnceThroughMoves)
{
    auto counter = std::make_shared<int>(0);
    // Capturing these 64 bytes makes the closure much larger than the one that holds just the
    // counter, so both ways of storing work are used.
    const std::array<char, 64> large{};
    // No capacity is reserved, so the vector grows and moves the work it already holds.
    std::vector<MainThreadWork> queue;
    for (int index = 0; index < 50; ++index) {
        if (index % 2)
            queue.emplace_back([counter] { ++*counter; });
        else
            queue.emplace_back([counter, large] { *counter += 1 + large[0]; });
    }
    // One owner here and one in each of the 50 closures; a copy left behind by a move would raise
    // the count.
    EXPECT_EQ(counter.use_count(), 51);
    for (MainThreadWork &work : queue)
        work();
    // large[0] is zero, so each of the 50 calls adds exactly 1, whichever kind it is.
    EXPECT_EQ(*counter, 50);
    queue.clear();
    EXPECT_EQ(counter.use_count(), 1);
}

TEST(SubjectTest, CancellingDuringSendIsSafeAndTakesEffectAtOnce)
{
    PassthroughSubject<int> subject;
    std::vector<std::string> calls;
    // Declared ahead of the first subscription because its receiver refers to it; the real
    // subscription is assigned afterwards.
    Cancellable second;
    auto first = subject.publisher().sink([&](int v) {
        calls.push_back("first" + std::to_string(v));
        second.cancel(); // a receiver later in this very send
    });
    second = subject.publisher().sink([&](int v) { calls.push_back("second" + std::to_string(v)); });
    Cancellable self;
    self = subject.publisher().sink([&](int v) {
        calls.push_back("self" + std::to_string(v));
        self.cancel();
    });
    subject.send(1);
    subject.send(2);
    // In the first send, "first" cancels "second" before its turn comes, and "self" runs once and
    // then cancels itself. The second send therefore reaches only "first", the one subscriber
    // left.
    EXPECT_THAT(calls, ElementsAre("first1", "self1", "first2"));
    EXPECT_EQ(subject.subscriberCount(), 1u);
}

TEST(SubjectTest, ReplayDiffersBetweenSubjectKinds)
{
    PassthroughSubject<int> passthrough;
    CurrentValueSubject<int> current(7);
    Published<int> published(3);
    // Sent before anyone subscribes, so it is lost: this kind of subject keeps no value to replay.
    passthrough.send(1);
    Recorder<int> p, c, pub;
    auto a = passthrough.publisher().sink(p.receiver());
    auto b = current.publisher().sink(c.receiver());
    auto d = published.publisher().sink(pub.receiver());
    EXPECT_THAT(p.values, IsEmpty());
    EXPECT_THAT(c.values, ElementsAre(7));
    EXPECT_THAT(pub.values, ElementsAre(3));
    current.send(8);
    EXPECT_EQ(current.value(), 8);
    EXPECT_THAT(c.values, ElementsAre(7, 8));
}

TEST(SubjectTest, PublishedSendsBeforeStoring)
{
    Published<int> published(1);
    std::vector<std::pair<int, int>> seen; // (sent, stored at that moment)
    auto subscription = published.publisher().sink([&](int v) { seen.emplace_back(v, published.value()); });
    published = 2;
    published = 2;
    // The first pair is the replay on subscribing. The first assignment sends 2 while 1 is still
    // stored, and the second sends 2 again, as equal values are not filtered out.
    EXPECT_THAT(seen, ElementsAre(std::make_pair(1, 1), std::make_pair(2, 1), std::make_pair(2, 2)));
    EXPECT_EQ(published.value(), 2);
}

TEST(SubjectTest, DestroyedCancellableEndsDelivery)
{
    PassthroughSubject<int> subject;
    Recorder<int> out;
    {
        auto subscription = subject.publisher().sink(out.receiver());
        subject.send(1);
    }
    // The subscription went out of scope above without a call to cancel, so this value must reach
    // nobody.
    subject.send(2);
    EXPECT_THAT(out.values, ElementsAre(1));
    EXPECT_EQ(subject.subscriberCount(), 0u);
}
