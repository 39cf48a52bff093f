/*
 * Checks when a suspended task may still touch its owner after an answer arrives. A guard is taken
 * before the wait and tested after it; it holds while the owner lives, the generation is the one
 * it was made with, and the container, if given, exists. The tests break these conditions one at a
 * time, then cover guards with fewer conditions, shared owners and the pointer-like wrapper.
 */
#include "Platform/Async/OneShot.h"
#include "Platform/Async/TaskGuard.h"

#include <gtest/gtest.h>

#include <QObject>

#include <functional>
#include <memory>

using namespace Platform;

namespace {

// An owner whose request awaits an answer and then writes what it got, as a view model does.
class RequestingOwner : public QObject {
public:
    // The container comes in as a weak pointer, so a waiting request does not keep it alive.
    QCoro::Task<> request(OneShot<int> answer, std::weak_ptr<const void> container, int *written)
    {
        // Advancing before the guard is made turns older requests stale and ties this guard to the
        // new generation. In the opposite order the request would invalidate itself.
        m_requests.advance();
        const TaskGuard guard(this, m_requests, std::move(container));
        const int value = co_await answer;
        // The owner may have been destroyed during the wait, so no member may be used before this
        // test. The guard lives in the coroutine frame and outlasts the owner.
        if (!guard)
            co_return;
        *written = value;
    }
    // Drops the answer of a request in flight without starting a new one.
    void reset() { m_requests.advance(); }

private:
    TaskGeneration m_requests;
};

} // namespace

TEST(TaskGuardTest, AnAnswerIsAppliedOnlyWhileOwnerGenerationAndContainerAllHold)
{
    struct Case {
        const char *name;
        // What happens while the request waits for its answer.
        std::function<void(std::unique_ptr<RequestingOwner> &, std::shared_ptr<const void> &)> meanwhile;
        bool applied;
    };
    const Case cases[] = {
        {"nothing", [](auto &, auto &) {}, true},
        {"the owner goes", [](auto &owner, auto &) { owner.reset(); }, false},
        {"the owner resets", [](auto &owner, auto &) { owner->reset(); }, false},
        {"the container goes", [](auto &, auto &container) { container.reset(); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto owner = std::make_unique<RequestingOwner>();
        // Only the lifetime of this object matters; its value is not read.
        std::shared_ptr<const void> container = std::make_shared<const int>(0);
        OneShot<int> answer;
        int written = 0;
        // The request runs up to its co_await inside this call, so the guard already exists when
        // meanwhile changes something.
        QCoro::Task<> task = owner->request(answer, container, &written);
        c.meanwhile(owner, container);
        // Resolving resumes the request before it returns, which is why written can be checked on
        // the next line.
        answer.resolve(7);
        EXPECT_EQ(written, c.applied ? 7 : 0);
    }
}

TEST(TaskGuardTest, ANewerRequestLeavesOnlyTheOlderOneStale)
{
    RequestingOwner owner;
    const std::shared_ptr<const void> container = std::make_shared<const int>(0);
    OneShot<int> first;
    OneShot<int> second;
    int firstWritten = 0;
    int secondWritten = 0;
    QCoro::Task<> older = owner.request(first, container, &firstWritten);
    QCoro::Task<> newer = owner.request(second, container, &secondWritten);
    // The answers arrive in reverse order. The second request moved the generation on, so the late
    // 1 is discarded and cannot replace the newer result.
    second.resolve(2);
    first.resolve(1);
    EXPECT_EQ(firstWritten, 0);
    EXPECT_EQ(secondWritten, 2);
}

TEST(TaskGuardTest, AGuardWithoutGenerationOrContainerFollowsItsOwnerOnly)
{
    auto owner = std::make_unique<QObject>();
    // Conditions that were not given count as met, so only the end of the owner can make this
    // guard fail.
    const TaskGuard guard(owner.get());
    EXPECT_TRUE(guard.holds());
    EXPECT_TRUE(guard.sameGeneration());
    EXPECT_TRUE(guard.containerAlive());
    owner.reset();
    EXPECT_FALSE(guard.ownerAlive());
    EXPECT_FALSE(guard);
}

TEST(TaskGuardTest, AnOwnerHeldBySharedPointerIsFollowedThroughItsWeakPointer)
{
    auto owner = std::make_shared<int>(0);
    auto container = std::make_shared<const int>(0);
    TaskGeneration generation;
    const TaskGuard guard(SharedOwner{owner}, generation, container);
    EXPECT_TRUE(guard);
    generation.advance();
    EXPECT_FALSE(guard.sameGeneration());
    // A guard made after the advance takes the current generation, so it holds while the earlier
    // one stays stale.
    const TaskGuard later(SharedOwner{owner}, generation, container);
    EXPECT_TRUE(later);
    // This was the last strong reference: the guard watches a shared owner without prolonging its
    // life.
    owner.reset();
    EXPECT_FALSE(later.ownerAlive());
    EXPECT_TRUE(later.containerAlive());
}

TEST(TaskGuardTest, AGuardedOwnerIsTestedLikeItsGuardAndUsedLikeItsPointer)
{
    auto owner = std::make_unique<QObject>();
    auto container = std::make_shared<const int>(0);
    const GuardedOwner<QObject> self(owner.get(), container);
    ASSERT_TRUE(self);
    EXPECT_EQ(self.get(), owner.get());
    // The wrapper fails as soon as the container goes, though the owner is still alive and its
    // pointer still valid.
    container.reset();
    EXPECT_FALSE(self) << "the container went";
    EXPECT_TRUE(self.guard().ownerAlive());
}
