/*
 * Exercises three helpers of the core: capitalising a first letter, posting named notifications to
 * a hub, and delivering published values on the main thread. The first is checked by a table of
 * cases. The other two depend on the event loop, so their tests drain events at chosen points and
 * compare the state before and after, which tells queued delivery from immediate delivery.
 */
#include "LumoraCore/Extensions/NotificationHub.h"
#include "LumoraCore/Extensions/PublisherExtensions.h"
#include "LumoraCore/Extensions/StringExtensions.h"

#include "Platform/Reactive/PassthroughSubject.h"

#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <QSignalSpy>
#include <QThread>

using namespace Lumora;

struct CapitalizeCase {
    QString text;
    QString expected;
};

// GoogleTest finds this overload through the argument's type and uses it to show the case in its
// messages, so it has to stay in the namespace of CapitalizeCase.
void PrintTo(const CapitalizeCase &c, std::ostream *out)
{
    *out << '"' << c.text.toStdString() << '"';
}

class CapitalizedFirstLetterTest : public ::testing::TestWithParam<CapitalizeCase> {};

TEST_P(CapitalizedFirstLetterTest, TouchesOnlyTheFirstCharacter)
{
    EXPECT_EQ(capitalizedFirstLetter(GetParam().text), GetParam().expected);
}

// "hELLO" gives "HELLO", so the rest isn't lowered. The last two rows need more than upper-casing
// one QChar: ǆ has a title-case form, ǅ, that differs from its upper-case Ǆ, and 𐐨 takes two
// UTF-16 units that must change together.
INSTANTIATE_TEST_SUITE_P(Cases, CapitalizedFirstLetterTest,
                         ::testing::Values(CapitalizeCase{"", ""}, CapitalizeCase{"a", "A"},
                                           CapitalizeCase{"1st", "1st"}, CapitalizeCase{"hELLO", "HELLO"},
                                           CapitalizeCase{"hello World", "Hello World"},
                                           CapitalizeCase{" space", " space"},
                                           CapitalizeCase{QString::fromUtf8("élan"), QString::fromUtf8("Élan")},
                                           CapitalizeCase{QString::fromUtf8("ǆungla"), QString::fromUtf8("ǅungla")},
                                           CapitalizeCase{QString::fromUtf8("𐐨x"), QString::fromUtf8("𐐀x")}));

TEST(NotificationNameTest, NamesEqualTheirStrings)
{
    EXPECT_EQ(NotificationName::bringAllWindowsToFront(), NotificationName("bringAllWindowsToFront"));
    EXPECT_EQ(NotificationName::bringSettingsToFront(), NotificationName("bringSettingsToFront"));
    EXPECT_NE(NotificationName::bringAllWindowsToFront(), NotificationName::bringSettingsToFront());
}

TEST(NotificationHubTest, EachNameReachesItsOwnSignalOnTheHubThread)
{
    NotificationHub hub;
    QSignalSpy windows(&hub, &NotificationHub::bringAllWindowsToFront);
    QSignalSpy settings(&hub, &NotificationHub::bringSettingsToFront);

    // Posted from the hub's own thread, so the signal has gone out when post returns and no events
    // need draining.
    hub.post(NotificationName("bringSettingsToFront"));
    EXPECT_EQ(settings.count(), 1);
    EXPECT_EQ(windows.count(), 0);
    // An unknown name must reach neither signal; the counts checked further down would show it.
    hub.post(NotificationName("somethingElse"));

    QThread *emittedOn = nullptr;
    QObject::connect(&hub, &NotificationHub::bringAllWindowsToFront, &hub,
                     [&emittedOn] { emittedOn = QThread::currentThread(); });
    std::unique_ptr<QThread> poster(QThread::create([&hub] { hub.post(NotificationName::bringAllWindowsToFront()); }));
    poster->start();
    // Once this returns the post has been made, while this thread's event loop hasn't run yet.
    poster->wait();
    EXPECT_EQ(windows.count(), 0); // delivered on the hub thread's next turn
    TestSupport::drainEvents();
    EXPECT_EQ(windows.count(), 1);
    EXPECT_EQ(emittedOn, hub.thread());
    EXPECT_EQ(settings.count(), 1);
}

TEST(ReceiveOnMainTest, DeliversOnTheNextTurnWhileTheBagHoldsTheSubscription)
{
    Platform::PassthroughSubject<int> subject;
    QList<int> received;
    // Held through a pointer so that the test can destroy the bag at a chosen moment.
    auto store = std::make_unique<Platform::CancellableBag>();
    receiveOnMain(subject.publisher(), *store, [&received](int value) { received.append(value); });

    subject.send(1);
    // Sender and receiver share a thread here, yet the value still waits for the next turn.
    EXPECT_TRUE(received.isEmpty());
    TestSupport::drainEvents();
    EXPECT_EQ(received, QList<int>{1});

    subject.send(2);
    store.reset(); // the owner goes away before delivery
    TestSupport::drainEvents();
    // The 2 had already been sent when the bag went, so cancelling must also drop a value that is
    // still on its way.
    EXPECT_EQ(received, QList<int>{1});
}
