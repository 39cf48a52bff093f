/*
 * Checks the two wrappers that fetch a service from a SimpleResolver. InjectService resolves while
 * it is being constructed, LazyInjectService on its first read, and copies share what was
 * resolved. The tests count factory runs to see when and how often building happens. A service
 * that cannot be resolved ends the process, which the death tests match by message, while a first
 * lazy read after the container is gone throws an ErrorDomain instead.
 */
#include "QuorvantixDI/LazyInjectService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

using namespace QuorvantixDI;

namespace {
struct Clock {
    int value = 0;
};
struct Missing {};
struct SelfReader;
} // namespace

// The names given here are the ones that come back in error messages and descriptions, so the
// expected texts below depend on them.
QX_DI_TYPE_NAME(Clock, "Clock");
QX_DI_TYPE_NAME(Missing, "Missing");
QX_DI_TYPE_NAME(SelfReader, "SelfReader");

namespace {
struct SelfReader {};

// Holds an eager wrapper as a member, so building the owner already resolves the service. The
// wrapper takes an identifier, factory parameters and the container, in that order.
struct Owner {
    explicit Owner(SimpleResolver *container) : eager(std::nullopt, std::nullopt, container) {}
    InjectService<Missing> eager;
};

// The lazy counterpart: building this owner does not ask the container for the service yet.
struct LazyOwner {
    explicit LazyOwner(SimpleResolver *container) : lazy(std::nullopt, std::nullopt, container) {}
    LazyInjectService<Missing> lazy;
};

// The factory keeps a reference to the counter, so the counter must stay alive for as long as
// something may still be resolved from the container.
std::shared_ptr<SimpleResolver> containerWithClock(std::atomic<int> &runs)
{
    auto container = std::make_shared<SimpleResolver>();
    container->store(Factory::of<Clock>([&runs](const FactoryParameters &, SimpleResolvable &) {
        ++runs;
        // Keeps the build going long enough for other threads to arrive during it, which the
        // concurrency test relies on to be meaningful.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return std::make_shared<Clock>();
    }));
    return container;
}
} // namespace

TEST(InjectServiceTest, ResolvesOnCreationAndCopiesShareTheInstance)
{
    std::atomic<int> runs = 0;
    auto container = containerWithClock(runs);
    InjectService<Clock> first(std::nullopt, std::nullopt, container.get());
    EXPECT_EQ(runs, 1);
    // A copy takes over the resolved pointer and does not resolve again: the value set through the
    // first is seen through the second, and the count stays at 1.
    InjectService<Clock> copy = first;
    first->value = 5;
    EXPECT_EQ(copy->value, 5);
    EXPECT_EQ(copy.wrappedValue(), first.wrappedValue());
    EXPECT_EQ(runs, 1);
}

TEST(InjectServiceTest, WrappersOfOneTypeCompareEqualWhateverTheirIdentifiers)
{
    std::atomic<int> runs = 0;
    auto container = containerWithClock(runs);
    // A second registration under "b" gives the two wrappers different instances, so their
    // equality below cannot come from sharing one.
    container->store(
        Factory::of<Clock>([](const FactoryParameters &, SimpleResolvable &) { return std::make_shared<Clock>(); }),
        "b");
    InjectService<Clock> a(std::nullopt, std::nullopt, container.get());
    InjectService<Clock> b("b", std::nullopt, container.get());
    EXPECT_NE(a.wrappedValue(), b.wrappedValue());
    // Equality goes by the wrapped type alone. The id in the description likewise stays "Clock"
    // for the wrapper registered under "b".
    EXPECT_TRUE(a == b);
    EXPECT_EQ(b.debugDescription(),
              "<InjectService<Clock>\nwrapping type:'Clock'\ncustomTypeIdentifier:Optional(\"b\")\n"
              "factoryParameters:nil\nid:Clock'>");
}

TEST(LazyInjectServiceTest, ConcurrentFirstReadsBuildOnceAndShareTheInstance)
{
    std::atomic<int> runs = 0;
    auto container = containerWithClock(runs);
    LazyInjectService<Clock> lazy(std::nullopt, std::nullopt, container.get());
    EXPECT_FALSE(lazy.isResolved());
    EXPECT_EQ(runs, 0);

    // Sized in advance, so each thread writes its own element and the vector never moves. The
    // index is captured by value because the loop changes it.
    std::vector<std::shared_ptr<Clock>> results(6);
    std::vector<std::thread> threads;
    for (int i = 0; i < 6; ++i)
        threads.emplace_back([&, i] { results[i] = lazy.wrappedValue(); });
    for (auto &thread : threads)
        thread.join();
    EXPECT_EQ(runs, 1);
    for (const auto &result : results)
        EXPECT_EQ(result, results.front());
    // Copied after the first read, so the copy starts out resolved.
    LazyInjectService<Clock> shared = lazy;
    EXPECT_TRUE(shared.isResolved());
}

using InjectionDeathTest = ::testing::Test;

TEST_F(InjectionDeathTest, EagerWrapperForUnregisteredServiceStopsItsOwner)
{
    SimpleResolver container;
    // The pattern is a regular expression, hence the escaped parentheses.
    EXPECT_DEATH(Owner{&container}, "DI fatal error :factoryMissing\\(identifier: \"Missing\"\\)");
}

TEST_F(InjectionDeathTest, LazyWrapperStopsOnlyOnFirstRead)
{
    SimpleResolver container;
    // Built outside the death check on purpose of the distinction: if construction already
    // resolved the service, the test process itself would stop here.
    LazyOwner owner(&container);
    EXPECT_DEATH(owner.lazy.wrappedValue(), "DI fatal error :factoryMissing\\(identifier: \"Missing\"\\)");
}

TEST_F(InjectionDeathTest, AssigningALazyValueStops)
{
    std::atomic<int> runs = 0;
    auto container = containerWithClock(runs);
    LazyInjectService<Clock> lazy(std::nullopt, std::nullopt, container.get());
    auto same = lazy.wrappedValue();
    // Even the very instance the wrapper already holds is refused, so no assignment counts as
    // harmless.
    EXPECT_DEATH(lazy.setWrappedValue(same), "You are not expected to substitute resolved objects");
}

TEST_F(InjectionDeathTest, DependencyCycleStopsWithThePath)
{
    struct A;
    SimpleResolver container;
    container.store(Factory::of<Clock>([](const FactoryParameters &, SimpleResolvable &r) {
        // Asks for a Clock while the Clock factory is still running. The path therefore holds the
        // outer and the inner request, "Clock -> Clock".
        InjectService<Clock> again(std::nullopt, std::nullopt, &r);
        return std::make_shared<Clock>();
    }));
    EXPECT_DEATH((InjectService<Clock>(std::nullopt, std::nullopt, &container)),
                 "DI fatal error :dependencyCycle\\(path: \"Clock -> Clock\"\\)");
}

TEST_F(InjectionDeathTest, LazyWrapperReadByItsOwnFactoryStopsInsteadOfDeadlocking)
{
    SimpleResolver container;
    // The factory must refer to a wrapper that can only be made once the container exists. The
    // shared optional breaks that circle: it is captured empty and filled by emplace before
    // anything is resolved.
    auto lazy = std::make_shared<std::optional<LazyInjectService<SelfReader>>>();
    container.store(Factory::of<SelfReader>([lazy](const FactoryParameters &, SimpleResolvable &) {
        (*lazy)->wrappedValue();
        return std::make_shared<SelfReader>();
    }));
    lazy->emplace(std::nullopt, std::nullopt, &container);
    EXPECT_DEATH((*lazy)->wrappedValue(), "DI fatal error :reentrantLazyResolution\\(type: \"SelfReader\"\\)");
}

// Loggers, lazy services and jobs may outlive their container (a coroutine waiting for the
// engine when it goes); reaching into it then must be a failure, never a read of freed memory.
TEST(ContainerLifetimeTest, AFirstReadAfterTheContainerIsGoneFailsAndAnEarlierOneKeepsItsService)
{
    // Held by pointer so that the test can destroy it halfway, while the wrappers live on.
    auto container = std::make_unique<SimpleResolver>();
    container->store(Factory::of<Clock>([](const auto &, auto &) { return std::make_shared<Clock>(Clock{7}); }));
    const LazyInjectService<Clock> readBefore(container.get());
    const LazyInjectService<Clock> readAfter(container.get());
    EXPECT_EQ(readBefore->value, 7);
    EXPECT_FALSE(container->lifetime().expired());

    container.reset();
    // The wrapper that was read before holds its own share of the Clock, so the value 7 is still
    // there without the container.
    EXPECT_EQ(readBefore->value, 7);
    // Unlike an unregistered service, this failure arrives as an exception and can be caught by
    // the caller.
    try {
        (void)readAfter.wrappedValue();
        FAIL() << "resolved from a destroyed container";
    } catch (const ErrorDomain &error) {
        EXPECT_EQ(error.kind(), ErrorDomain::Kind::containerGone);
        EXPECT_STREQ(error.what(), "containerGone(type: \"Clock\")");
    }
}
