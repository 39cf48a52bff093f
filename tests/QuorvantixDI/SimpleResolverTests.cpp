/*
 * Checks SimpleResolver, which maps an identifier to a factory and keeps the instance the factory
 * builds. An identifier is the registered type name, with an optional custom suffix. The first
 * resolve runs the factory, which may itself resolve further services through the resolver it is
 * given; later ones return the kept instance. Most tests tell instances apart by a serial number
 * and count factory runs, and failures are read from the kind and text of an ErrorDomain.
 */
#include "QuorvantixDI/SimpleResolver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>

using namespace QuorvantixDI;

namespace {

// The serial tells which registration built the instance, as the factories below otherwise produce
// identical objects.
struct Logger {
    virtual ~Logger() = default;
    int serial = 0;
};
struct Console : Logger {};
struct Cache {
    std::shared_ptr<Logger> logger;
};
// An interface that CacheImpl implements, so that one object can be registered under two types.
struct CacheObservable {
    virtual ~CacheObservable() = default;
};
struct CacheImpl : CacheObservable {
    std::shared_ptr<Logger> logger;
};
// Needs no content; it serves to check that the template argument becomes part of the name.
template <class Tab>
struct Router {
};
struct MainTab {};
struct SettingsTab {};
namespace other {
struct Logger {};
} // namespace other
struct Ping;
struct Pong;

} // namespace

QX_DI_TYPE_NAME(Logger, "Logger");
QX_DI_TYPE_NAME(Console, "Console");
QX_DI_TYPE_NAME(Cache, "Cache");
QX_DI_TYPE_NAME(CacheObservable, "CacheObservable");
QX_DI_TYPE_NAME(CacheImpl, "CacheImpl");
QX_DI_TYPE_NAME(MainTab, "MainTab");
QX_DI_TYPE_NAME(SettingsTab, "SettingsTab");
QX_DI_TEMPLATE_TYPE_NAME(Router, "Router");
// Deliberately the same text as for the other Logger type, so both end up under one identifier
// while remaining different C++ types.
QX_DI_TYPE_NAME(other::Logger, "Logger");
QX_DI_TYPE_NAME(Ping, "Ping");
QX_DI_TYPE_NAME(Pong, "Pong");

namespace {
struct Ping {};
struct Pong {};

// Captures the counter by reference, so it must be alive whenever the factory can run. The serial
// is copied.
Factory counting(std::atomic<int> &runs, int serial = 0)
{
    return Factory::of<Logger>([&runs, serial](const FactoryParameters &, SimpleResolvable &) {
        ++runs;
        auto logger = std::make_shared<Logger>();
        logger->serial = serial;
        return logger;
    });
}
} // namespace

TEST(SimpleResolverTest, IdentifiersUseUnqualifiedNamesGenericArgumentsAndCustomSuffix)
{
    EXPECT_EQ(SimpleResolver::serviceIdentifier(typeNameOf<Logger>(), std::nullopt), "Logger");
    // An empty custom identifier is not the same as none: it still adds the colon, giving
    // "Logger:" beside "Logger".
    EXPECT_EQ(SimpleResolver::serviceIdentifier(typeNameOf<Logger>(), ""), "Logger:");
    EXPECT_EQ(SimpleResolver::serviceIdentifier(typeNameOf<Logger>(), "file"), "Logger:file");
    EXPECT_EQ(typeNameOf<Router<MainTab>>(), "Router<MainTab>");
    EXPECT_NE(typeNameOf<Router<MainTab>>(), typeNameOf<Router<SettingsTab>>());
}

TEST(SimpleResolverTest, MissingFactoryNamesTheFullIdentifier)
{
    SimpleResolver resolver;
    // Each pair holds a custom identifier and the full one expected in the error, so the message
    // must tell the three registrations apart.
    for (const auto &[custom, expected] : std::vector<std::pair<std::optional<std::string>, std::string>>{
             {std::nullopt, "Logger"}, {"", "Logger:"}, {"x", "Logger:x"}}) {
        try {
            resolver.resolve<Logger>(custom);
            FAIL() << "resolution must fail";
        } catch (const ErrorDomain &error) {
            EXPECT_EQ(error.kind(), ErrorDomain::Kind::factoryMissing);
            EXPECT_EQ(error.description(), "factoryMissing(identifier: \"" + expected + "\")");
        }
    }
}

TEST(SimpleResolverTest, CustomIdentifiersGiveSeparateInstances)
{
    SimpleResolver resolver;
    std::atomic<int> runs = 0;
    // Three registrations of one type live side by side, with no, an empty and a named suffix.
    // Five resolves follow, but the factories run three times, once per identifier.
    resolver.store(counting(runs, 1));
    resolver.store(counting(runs, 2), "");
    resolver.store(counting(runs, 3), "custom");

    EXPECT_EQ(resolver.resolve<Logger>()->serial, 1);
    EXPECT_EQ(resolver.resolve<Logger>("")->serial, 2);
    EXPECT_EQ(resolver.resolve<Logger>("custom")->serial, 3);
    EXPECT_EQ(resolver.resolve<Logger>(), resolver.resolve<Logger>());
    EXPECT_EQ(runs, 3);
}

TEST(SimpleResolverTest, ReRegistrationBeforeResolutionWinsAfterItIsIgnored)
{
    SimpleResolver resolver;
    std::atomic<int> runs = 0;
    resolver.store(counting(runs, 1));
    resolver.store(counting(runs, 2));
    EXPECT_EQ(resolver.resolve<Logger>()->serial, 2);

    // An instance already exists for this identifier, so the new factory has no effect: the serial
    // stays 2 and the run count 1. Registrations must therefore come before the first resolve.
    resolver.store(counting(runs, 3));
    EXPECT_EQ(resolver.resolve<Logger>()->serial, 2);
    EXPECT_EQ(runs, 1);
}

TEST(SimpleResolverTest, ParametersReachOnlyTheResolutionThatBuilds)
{
    SimpleResolver resolver;
    std::vector<int> seen;
    resolver.store(Factory::of<Logger>([&](const FactoryParameters &parameters, SimpleResolvable &) {
        seen.push_back(std::any_cast<int>(parameters->at("n")));
        return std::make_shared<Logger>();
    }));
    auto first = resolver.resolve<Logger>(std::nullopt, std::map<std::string, std::any>{{"n", 1}});
    // The parameters are no part of the identifier. The second call finds the instance built with
    // 1, so its own 2 reaches no factory and is dropped without an error.
    auto second = resolver.resolve<Logger>(std::nullopt, std::map<std::string, std::any>{{"n", 2}});
    EXPECT_EQ(first, second);
    EXPECT_THAT(seen, ::testing::ElementsAre(1));
}

TEST(SimpleResolverTest, ThrowingFactoryCachesNothingAndRunsAgain)
{
    SimpleResolver resolver;
    int runs = 0;
    resolver.store(Factory::of<Logger>([&](const FactoryParameters &, SimpleResolvable &) -> std::shared_ptr<Logger> {
        // Fails on the first run and succeeds on the second. The exception reaches the caller with
        // its own type, and since no instance was kept, the next resolve runs the factory again.
        if (++runs == 1)
            throw std::runtime_error("not yet");
        return std::make_shared<Logger>();
    }));
    EXPECT_THROW(resolver.resolve<Logger>(), std::runtime_error);
    EXPECT_NE(resolver.resolve<Logger>(), nullptr);
    EXPECT_EQ(runs, 2);
}

TEST(SimpleResolverTest, WrongBuiltTypeIsATypeMismatchAndIsNotCached)
{
    SimpleResolver resolver;
    // Another module's type with the same unqualified name shares the identifier.
    resolver.store(Factory::of<other::Logger>(
        [](const FactoryParameters &, SimpleResolvable &) { return std::make_shared<other::Logger>(); }));
    try {
        // The factory is found by name, but what it builds is not the requested type, so the
        // mismatch shows only after building.
        resolver.resolve<Logger>();
        FAIL() << "resolution must fail";
    } catch (const ErrorDomain &error) {
        EXPECT_EQ(error.kind(), ErrorDomain::Kind::typeMissmatch);
        EXPECT_EQ(error.first(), "Logger.Type");
        // Matches the beginning only, because the text goes on with an address that changes from
        // run to run.
        EXPECT_THAT(error.description(),
                    ::testing::StartsWith("typeMissmatch(expected: \"Logger.Type\", got: \"<Logger: 0x"));
    }
    // The later registration wins, and its instance replaces the one that failed the check.
    std::atomic<int> runs = 0;
    // Asked for with its real type, the same registration works, so the earlier mismatch did not
    // spoil it.
    EXPECT_NE(resolver.resolve<other::Logger>(), nullptr);
    // Differs from a plain second registration, which an existing instance would block: the
    // instance built so far is an other::Logger and cannot serve as a Logger, so this factory runs
    // once and the next resolve reuses its result.
    resolver.store(counting(runs, 7));
    EXPECT_EQ(resolver.resolve<Logger>()->serial, 7);
    EXPECT_EQ(resolver.resolve<Logger>()->serial, 7);
    EXPECT_EQ(runs, 1);
}

TEST(SimpleResolverTest, NestedResolutionAndSecondProtocolShareOneInstance)
{
    SimpleResolver resolver;
    std::atomic<int> runs = 0;
    resolver.store(counting(runs));
    resolver.store(Factory::of<CacheImpl>([](const FactoryParameters &, SimpleResolvable &r) {
        auto cache = std::make_shared<CacheImpl>();
        cache->logger = r.resolve<Logger>();
        return cache;
    }));
    // Registered under the interface, but builds nothing itself: it resolves the implementation
    // and passes the same object on.
    resolver.store(Factory::of<CacheObservable>(
        [](const FactoryParameters &, SimpleResolvable &r) -> std::shared_ptr<CacheObservable> {
            return r.resolve<CacheImpl>();
        }));

    auto observable = resolver.resolve<CacheObservable>();
    // The cast turns the implementation pointer into its interface part, so that both sides are
    // compared as the same type and address.
    EXPECT_EQ(observable.get(), static_cast<CacheObservable *>(resolver.resolve<CacheImpl>().get()));
    EXPECT_EQ(resolver.resolve<CacheImpl>()->logger, resolver.resolve<Logger>());
    EXPECT_EQ(runs, 1);
}

TEST(SimpleResolverTest, ConcurrentResolutionsBuildOnce)
{
    SimpleResolver resolver;
    std::atomic<int> runs = 0;
    resolver.store(counting(runs));
    std::vector<std::thread> threads;
    // One slot per thread, sized before the threads start, so they need no lock; the results are
    // read after all have been joined.
    std::vector<std::shared_ptr<Logger>> results(8);
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] { results[i] = resolver.resolve<Logger>(); });
    for (auto &thread : threads)
        thread.join();
    EXPECT_EQ(runs, 1);
    for (const auto &result : results)
        EXPECT_EQ(result, results.front());
}

TEST(SimpleResolverTest, DependencyCycleIsReportedWithItsPath)
{
    SimpleResolver resolver;
    // Storing does not run a factory, so Ping can refer to Pong before Pong is registered. The
    // cycle appears when Ping is resolved: Ping asks for Pong, which asks for Ping again.
    resolver.store(Factory::of<Ping>([](const FactoryParameters &, SimpleResolvable &r) {
        r.resolve<Pong>();
        return std::make_shared<Ping>();
    }));
    resolver.store(Factory::of<Pong>([](const FactoryParameters &, SimpleResolvable &r) {
        r.resolve<Ping>();
        return std::make_shared<Pong>();
    }));
    try {
        resolver.resolve<Ping>();
        FAIL() << "a cycle must not resolve";
    } catch (const ErrorDomain &error) {
        EXPECT_EQ(error.description(), "dependencyCycle(path: \"Ping -> Pong -> Ping\")");
    }
    // The failed attempt leaves the container usable.
    std::atomic<int> runs = 0;
    // Would fail if the broken attempt had left its path or a lock behind in the resolver.
    resolver.store(counting(runs));
    EXPECT_NE(resolver.resolve<Logger>(), nullptr);
}

TEST(SimpleResolverTest, DebugDescriptionCountsFactoriesAndInstances)
{
    SimpleResolver resolver;
    std::atomic<int> runs = 0;
    resolver.store(counting(runs));
    resolver.store(counting(runs), "other");
    // Resolves one of the two registrations, so the text has to count two factories but one stored
    // instance.
    resolver.resolve<Logger>();
    const auto text = resolver.debugDescription();
    // The checks match fragments, since the addresses in between differ on every run.
    EXPECT_THAT(text, ::testing::StartsWith("<SimpleResolver:0x"));
    EXPECT_THAT(text, ::testing::HasSubstr("\n2 factories and 1 stored types\nfactories: "));
    EXPECT_THAT(text, ::testing::HasSubstr("<Factory: for type:Logger, closure:"));
    EXPECT_THAT(text, ::testing::HasSubstr("\nstore: [\"Logger\": <Logger: 0x"));
}
