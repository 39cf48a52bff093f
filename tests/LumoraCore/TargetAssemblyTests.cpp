#include "LumoraCore/AutoIncrementIDGenerator.h"
#include "LumoraCore/Extensions/NotificationHub.h"
#include "LumoraCore/ServerBridge/Cache/CoherentCache.h"
#include "LumoraCore/ServerBridge/Cache/CoherentCacheObservable.h"
#include "LumoraCore/ServerBridge/Cache/LogUploadStatusCaching.h"
#include "LumoraCore/ServerBridge/Cache/ManyDeletesCache.h"
#include "LumoraCore/ServerBridge/Cache/SettingsCaching.h"
#include "LumoraCore/ServerBridge/Cache/UpdaterCache.h"
#include "LumoraCore/ServerBridge/Cache/LogUploadStatusCacheObservable.h"
#include "LumoraCore/ServerBridge/Cache/ManyDeletesCacheObservable.h"
#include "LumoraCore/ServerBridge/Cache/SettingsCacheObservable.h"
#include "LumoraCore/ServerBridge/Cache/UpdaterCacheObservable.h"
#include "LumoraCore/ServerBridge/Cache/VFSConversionCacheObservable.h"
#include "LumoraCore/ServerBridge/Signal/AccountSignalHandling.h"
#include "LumoraCore/ServerBridge/Signal/DriveSignalHandling.h"
#include "LumoraCore/ServerBridge/Signal/SynchroSignalHandling.h"
#include "LumoraCore/ServerBridge/Signal/UpdaterSignalHandling.h"
#include "LumoraCore/ServerBridge/Signal/UserSignalHandling.h"
#include "LumoraCore/ServerBridge/Signal/UtilitySignalHandling.h"
#include "Platform/Notifications/UserNotificationCenter.h"
#include "LumoraCore/ServerBridge/XPC/XPCConnectionProvider.h"
#include "LumoraCore/TargetAssembly.h"
#include "support/LogCapture.h"
#include "support/RecordingReporters.h"
#include "support/StubTransport.h"
#include "support/TrackingConversionCache.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Lumora;
using QuorvantixDI::Factory;

namespace {

// The core's records in registration order, and whether each resolves in this build. The ones
// that do not are completed by the parts of the core that build their services (the
// synchronisation-creation service, the permission checks, the storage figures); the partner
// records follow their command record. The transport (13) is checked
// on its own: building the real connection manager starts connecting.
struct CoreRecord {
    const char *type;
    bool resolves;
};
const std::vector<CoreRecord> kCoreRecords{
    {"VFSConversionCaching", true},
    {"VFSConversionCacheObservable", true},
    {"CoherentCache", true},
    {"CoherentCacheObservable", true},
    {"UpdaterCache", true},
    {"UpdaterCacheObservable", true},
    {"ManyDeletesCache", true},
    {"ManyDeletesCacheObservable", true},
    {"LogUploadStatusCaching", true},
    {"LogUploadStatusCacheObservable", true},
    {"SettingsCaching", true},
    {"SettingsCacheObservable", true},
    {"XPCConnectionProvider", true},
    {"XPCQueryFetcherProtocol", true},
    {"XPCSignalHandlerProtocol", true},
    {"SignalProcessing", true},
    {"CacheReconciling", true},
    {"AutoIncrementIDGenerator", true},
    {"SyncCreator", false},
    {"MacOSPermissionsProviding", false},
    {"MacOSPermissionHandling", false},
    {"NodeURLGenerator", true},
    {"StorageDataProviding", false},
    {"LogService", true},
};

// A transport that only counts how often it is built.
class CountedTransport final : public LumoraTest::StubTransport {
public:
    explicit CountedTransport(int &builds) { ++builds; }
    QCoro::Task<QByteArray> sendQuery(QByteArray) override { co_return QByteArray(); }
};

// An application assembly: a transport of its own and the error-reporting client the log
// service needs.
class TestAssembly final : public TargetAssembly {
public:
    using TargetAssembly::TargetAssembly;
    Factories getTargetServices() const override
    {
        return {Factory::of<XPCConnectionProvider>(
                    [this](const auto &, auto &) { return std::make_shared<CountedTransport>(transportBuilds); }),
                Factory::of<Platform::ErrorReportingClient>([](const auto &, auto &) {
                    return std::make_shared<LumoraTest::RecordingErrorReportingClient>();
                })};
    }
    mutable int transportBuilds = 0;
};

class TargetAssemblyTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(stateHome.isValid());
        previousStateHome = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", stateHome.path().toUtf8()); // the log service's files go here
    }
    void TearDown() override { qputenv("XDG_STATE_HOME", previousStateHome); }

    QTemporaryDir stateHome;
    QByteArray previousStateHome;
    QuorvantixDI::SimpleResolver container;
};

} // namespace

TEST_F(TargetAssemblyTest, CoreRecordsAreTheTwentyFourServicesInOrder)
{
    const TargetAssembly::Factories records = TestAssembly(container).getCommonServices(false);
    ASSERT_EQ(records.size(), kCoreRecords.size());
    for (std::size_t index = 0; index < records.size(); ++index)
        EXPECT_EQ(records[index].type().name, kCoreRecords[index].type) << "record " << index + 1;
}

TEST_F(TargetAssemblyTest, WhatResolvesInThisBuild)
{
    TestAssembly assembly(container);
    assembly.setupDI(false);
    EXPECT_EQ(assembly.transportBuilds, 1) << "the transport is resolved at once, and only once";

    for (const Factory &record : assembly.getCommonServices(false)) {
        const std::string &type = record.type().name;
        const bool expected = std::find_if(kCoreRecords.begin(), kCoreRecords.end(), [&](const CoreRecord &core) {
                                  return core.type == type;
                              })->resolves;
        SCOPED_TRACE(type);
        try {
            (void)container.resolve(record.type(), std::nullopt, std::nullopt, container);
            EXPECT_TRUE(expected);
        } catch (const TargetAssemblyError &error) {
            EXPECT_FALSE(expected) << error.what();
        }
    }
    EXPECT_EQ(assembly.transportBuilds, 1);
}

TEST_F(TargetAssemblyTest, TestingAsksForTheMockEngineWhichIsNotBuiltYet)
{
    registerFactoriesInDI(TestAssembly(container).getCommonServices(true), container);
    try {
        (void)container.resolve<XPCConnectionProvider>();
        FAIL() << "the mock engine is not part of this build";
    } catch (const TargetAssemblyError &error) {
        EXPECT_EQ(error.identifier(), "XPCServerMock");
        EXPECT_STREQ(error.what(), R"(serviceNotBuiltYet(identifier: "XPCServerMock"))");
    }
}

TEST_F(TargetAssemblyTest, APartnerRecordHandsOutTheVeryObjectOfItsCommandRecord)
{
    class ObservableConversions final : public VFSConversionCaching, public VFSConversionCacheObservable {
    public:
        QCoro::Task<QUuid> beginConversion(qint32) override { co_return QUuid(); }
        QCoro::Task<> finishConversion(qint32, QUuid) override { co_return; }
        QCoro::Task<bool> isConverting(qint32) override { co_return false; }
        QCoro::Task<> removeConversion(qint32) override { co_return; }
        QCoro::Task<> clear() override { co_return; }
        Platform::Publisher<QSet<qint32>> convertingSynchroIdsPublisher() const override { return {}; }
    };
    TestAssembly assembly(container);
    registerFactoriesInDI(assembly.getCommonServices(false), container);
    container.store(Factory::of<VFSConversionCaching>(
        [](const auto &, auto &) { return std::make_shared<ObservableConversions>(); }));

    const auto command = container.resolve<VFSConversionCaching>();
    const auto observable = container.resolve<VFSConversionCacheObservable>();
    EXPECT_EQ(dynamic_cast<ObservableConversions *>(command.get()),
              dynamic_cast<ObservableConversions *>(observable.get()));

    // A command object that does not publish cannot stand for the observable type.
    QuorvantixDI::SimpleResolver other;
    registerFactoriesInDI(assembly.getCommonServices(false), other);
    other.store(Factory::of<VFSConversionCaching>(
        [](const auto &, auto &) { return std::make_shared<LumoraTest::TrackingConversionCache>(); }));
    EXPECT_THROW((void)other.resolve<VFSConversionCacheObservable>(), QuorvantixDI::ErrorDomain);
}

TEST_F(TargetAssemblyTest, ApplicationFactoriesAreStoredAfterTheCoresAndWin)
{
    TestAssembly assembly(container);
    assembly.setupDI(true); // the core's record would ask for the mock engine
    EXPECT_EQ(assembly.transportBuilds, 1);
}

TEST_F(TargetAssemblyTest, TheBaseAssemblyHasNoApplicationServicesAndSaysSo)
{
    LumoraTest::LogCapture log(container);
    EXPECT_TRUE(TargetAssembly(container).getTargetServices().empty());
    ASSERT_EQ(log.messages(), QStringList{kTargetServicesNotImplemented});
    EXPECT_EQ(log.events().front().level, LogLevel::error);
    EXPECT_EQ(log.events().front().category, "general");
}

TEST_F(TargetAssemblyTest, RecordsAreStoredInListOrderSoALaterOneReplacesAnEarlierOne)
{
    registerFactoriesInDI({Factory::of<AutoIncrementIDGenerator>(
                               [](const auto &, auto &) { return std::make_shared<AutoIncrementIDGenerator>(10); }),
                           Factory::of<AutoIncrementIDGenerator>(
                               [](const auto &, auto &) { return std::make_shared<AutoIncrementIDGenerator>(20); })},
                          container);
    EXPECT_EQ(container.resolve<AutoIncrementIDGenerator>()->nextID(), 21);
}

TEST_F(TargetAssemblyTest, EachCacheAnswersToBothItsNamesWithOneObject)
{
    TestAssembly assembly(container);
    assembly.setupDI(false);
    const auto same = [](const auto &a, const auto &b) {
        return dynamic_cast<const void *>(a.get()) == dynamic_cast<const void *>(b.get());
    };
    EXPECT_TRUE(same(container.resolve<VFSConversionCaching>(), container.resolve<VFSConversionCacheObservable>()));
    EXPECT_TRUE(same(container.resolve<CoherentCache>(), container.resolve<CoherentCacheObservable>()));
    EXPECT_TRUE(same(container.resolve<UpdaterCache>(), container.resolve<UpdaterCacheObservable>()));
    EXPECT_TRUE(same(container.resolve<ManyDeletesCache>(), container.resolve<ManyDeletesCacheObservable>()));
    EXPECT_TRUE(same(container.resolve<LogUploadStatusCaching>(), container.resolve<LogUploadStatusCacheObservable>()));
    EXPECT_TRUE(same(container.resolve<SettingsCaching>(), container.resolve<SettingsCacheObservable>()));
}

TEST_F(TargetAssemblyTest, TheSignalDispatcherFindsEveryHandlerItResolves)
{
    TestAssembly assembly(container);
    assembly.setupDI(false);
    EXPECT_NO_THROW((void)container.resolve<UserSignalHandling>());
    EXPECT_NO_THROW((void)container.resolve<AccountSignalHandling>());
    EXPECT_NO_THROW((void)container.resolve<DriveSignalHandling>());
    EXPECT_NO_THROW((void)container.resolve<SynchroSignalHandling>());
    EXPECT_NO_THROW((void)container.resolve<UpdaterSignalHandling>());
    EXPECT_NO_THROW((void)container.resolve<UtilitySignalHandling>());
    EXPECT_NO_THROW((void)container.resolve<NotificationHub>());
    EXPECT_NO_THROW((void)container.resolve<Platform::UserNotificationCenter>());
}
