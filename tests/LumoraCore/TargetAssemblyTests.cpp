/*
 * Checks the dependency-injection records that the core assembly lists and the objects a container
 * hands out once they are stored. Some tests store only the core's records through
 * registerFactoriesInDI; others call setupDI, which also stores the application's records and
 * resolves the transport at once. A later record for a type replaces an earlier one, and the test
 * assemblies use this to supply their own transport, user defaults and reporting client. The
 * fixture gives each test a fresh container and points the log files at a temporary directory.
 */
#include "LumoraCore/Constants/ServiceHosts.h"
#include "LumoraCore/Extensions/NotificationHub.h"
#include "LumoraCore/Logging/LogFileWriter.h"
#include "LumoraCore/Logging/LogService.h"
#include "LumoraCore/Logging/Logger.h"
#include "LumoraCore/ServerBridge/Cache/CoherentCacheObservable.h"
#include "LumoraCore/ServerBridge/Cache/LogUploadStatusCacheObservable.h"
#include "LumoraCore/ServerBridge/Cache/LogUploadStatusCaching.h"
#include "LumoraCore/ServerBridge/Cache/ManyDeletesCache.h"
#include "LumoraCore/ServerBridge/Cache/ManyDeletesCacheObservable.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/CoherentCache.h"
#include "LumoraCore/ServerBridge/Cache/SettingsCacheObservable.h"
#include "LumoraCore/ServerBridge/Cache/SettingsCaching.h"
#include "LumoraCore/ServerBridge/Cache/UpdaterCache.h"
#include "LumoraCore/ServerBridge/Cache/UpdaterCacheObservable.h"
#include "LumoraCore/ServerBridge/Cache/VFSConversionCacheObservable.h"
#include "LumoraCore/ServerBridge/Mock/XPCServerMock.h"
#include "LumoraCore/ServerBridge/Signal/AccountSignalHandling.h"
#include "LumoraCore/ServerBridge/Signal/DriveSignalHandling.h"
#include "LumoraCore/ServerBridge/Signal/SynchroSignalHandling.h"
#include "LumoraCore/ServerBridge/Signal/UpdaterSignalHandling.h"
#include "LumoraCore/ServerBridge/Signal/UserSignalHandling.h"
#include "LumoraCore/ServerBridge/Signal/UtilitySignalHandling.h"
#include "LumoraCore/ServerBridge/XPC/XPCConnectionManager.h"
#include "LumoraCore/ServerBridge/XPC/XPCConnectionProvider.h"
#include "LumoraCore/Services/Permissions/MacOSPermissionHandler.h"
#include "LumoraCore/Services/Permissions/SingleFlightMacOSPermissionsProvider.h"
#include "LumoraCore/Services/StorageData/StorageDataService.h"
#include "LumoraCore/Services/SyncCreation/SyncCreationService.h"
#include "LumoraCore/TargetAssembly.h"
#include "LumoraCore/Utils/AutoIncrementIDGenerator.h"
#include "Platform/Async/Clock.h"
#include "Platform/Notifications/UserNotificationCenter.h"
#include "Platform/Settings/Settings.h"
#include "Platform/Settings/SettingsKeys.h"
#include "support/LogCapture.h"
#include "support/RecordingReporters.h"
#include "support/StubTransport.h"
#include "support/TemporarySettings.h"
#include "support/TrackingConversionCache.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Lumora;
using QuorvantixDI::Factory;

namespace {

// The core's records in registration order; the partner records follow their command record.
const std::vector<std::string> kCoreRecords{
    "Clock",
    "UserDefaults",
    "Settings",
    "ServiceHosts",
    "VFSConversionCaching",
    "VFSConversionCacheObservable",
    "CoherentCache",
    "CoherentCacheObservable",
    "UpdaterCache",
    "UpdaterCacheObservable",
    "ManyDeletesCache",
    "ManyDeletesCacheObservable",
    "LogUploadStatusCaching",
    "LogUploadStatusCacheObservable",
    "SettingsCaching",
    "SettingsCacheObservable",
    "ReportingConsentObservable",
    "XPCConnectionProvider",
    "EngineSession",
    "XPCQueryFetcherProtocol",
    "XPCSignalHandlerProtocol",
    "SignalProcessing",
    "CacheReconciling",
    "AutoIncrementIDGenerator",
    "SyncCreator",
    "MacOSPermissionsProviding",
    "MacOSPermissionHandling",
    "NodeURLGenerator",
    "StorageDataProviding",
    "LogService",
};

// A transport that only counts how often it is built.
class CountedTransport final : public LumoraTest::StubTransport {
public:
    // Counts through a reference, so the number lives in the assembly and can be read without
    // holding the transport.
    explicit CountedTransport(int &builds) { ++builds; }
    QCoro::Task<QByteArray> sendQuery(QByteArray) override { co_return QByteArray(); }
};

// An application assembly: a transport of its own, the error-reporting client the log service
// needs, and settings in a temporary file.
class TestAssembly final : public TargetAssembly {
public:
    using TargetAssembly::TargetAssembly;
    // Two of these factories capture this and read the assembly's members only when the container
    // calls them, so the assembly has to be alive whenever its transport or user defaults are
    // built.
    Factories getTargetServices() const override
    {
        return {Factory::of<XPCConnectionProvider>(
                    [this](const auto &, auto &) { return std::make_shared<CountedTransport>(transportBuilds); }),
                Factory::of<Platform::ErrorReportingClient>(
                    [](const auto &, auto &) { return std::make_shared<LumoraTest::RecordingErrorReportingClient>(); }),
                Factory::of<Platform::UserDefaults>([this](const auto &, auto &) { return settings.defaults; })};
    }
    // Mutable because getTargetServices is const: the captured this points to a const assembly,
    // and the transport needs a non-const reference to the counter.
    mutable int transportBuilds = 0;
    LumoraTest::TemporarySettings settings;
};

class TargetAssemblyTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(stateHome.isValid());
        // Saved before it is overwritten, so TearDown can put it back. An unset variable is read
        // as empty, and the XDG base directory rules treat both the same way.
        previousStateHome = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", stateHome.path().toUtf8()); // the log service's files go here
    }
    void TearDown() override { qputenv("XDG_STATE_HOME", previousStateHome); }

    QTemporaryDir stateHome;
    QByteArray previousStateHome;
    // Declared last and therefore destroyed first, so the services it holds are released while the
    // temporary directory still exists.
    QuorvantixDI::SimpleResolver container;
};

} // namespace

TEST_F(TargetAssemblyTest, CoreRecordsAreTheThirtyServicesInOrder)
{
    // The assembly can be a temporary because only the type names of the records are read; no
    // factory runs.
    const TargetAssembly::Factories records = TestAssembly(container).getCommonServices(false);
    // Stops the test on a size mismatch, since the loop uses the same index for both lists.
    ASSERT_EQ(records.size(), kCoreRecords.size());
    for (std::size_t index = 0; index < records.size(); ++index)
        EXPECT_EQ(records[index].type().name, kCoreRecords[index]) << "record " << index + 1;
}

TEST_F(TargetAssemblyTest, EveryCoreServiceResolves)
{
    TestAssembly assembly(container);
    assembly.setupDI(false);
    EXPECT_EQ(assembly.transportBuilds, 1) << "the transport is resolved at once, and only once";

    // This list only supplies the types to ask for. The container answers with what it has stored,
    // so the transport resolved in the loop is the application's CountedTransport and not the
    // core's.
    const TargetAssembly::Factories records = assembly.getCommonServices(false);
    ASSERT_EQ(records.size(), 30u);
    for (const Factory &record : records) {
        SCOPED_TRACE(record.type().name);
        EXPECT_NO_THROW((void)container.resolve(record.type(), std::nullopt, std::nullopt, container));
    }
    // Still one after the loop has asked for the transport again, so the container reuses the
    // object that setupDI resolved.
    EXPECT_EQ(assembly.transportBuilds, 1);
    // The services built for the screens are the ones they are registered for.
    EXPECT_TRUE(std::dynamic_pointer_cast<SyncCreationService>(container.resolve<SyncCreator>()));
    EXPECT_TRUE(std::dynamic_pointer_cast<SingleFlightMacOSPermissionsProvider>(
        container.resolve<MacOSPermissionsProviding>()));
    EXPECT_TRUE(std::dynamic_pointer_cast<MacOSPermissionHandler>(container.resolve<MacOSPermissionHandling>()));
    EXPECT_TRUE(std::dynamic_pointer_cast<StorageDataService>(container.resolve<StorageDataProviding>()));
    EXPECT_TRUE(container.resolve<StorageDataProviding>()->storageData().isEmpty());
}

TEST_F(TargetAssemblyTest, TestingBuildsTheMockEngineInPlaceOfTheConnectionManager)
{
    // Uses the core's records alone: after setupDI the application's transport would replace the
    // one whose choice is being tested.
    registerFactoriesInDI(TestAssembly(container).getCommonServices(true), container);
    const auto transport = container.resolve<XPCConnectionProvider>();
    EXPECT_TRUE(std::dynamic_pointer_cast<XPCServerMock>(transport));
    EXPECT_FALSE(std::dynamic_pointer_cast<XPCConnectionManager>(transport));
}

TEST_F(TargetAssemblyTest, APartnerRecordHandsOutTheVeryObjectOfItsCommandRecord)
{
    // Implements both the command and the observable interface, so one object can answer to either
    // record. The method bodies are placeholders, as only the object's identity matters.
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
    // Stored after the core's records, so it replaces the command record only. The observable
    // record is still the core's and has to find its object through the new command record.
    container.store(Factory::of<VFSConversionCaching>(
        [](const auto &, auto &) { return std::make_shared<ObservableConversions>(); }));

    const auto command = container.resolve<VFSConversionCaching>();
    const auto observable = container.resolve<VFSConversionCacheObservable>();
    // The two pointers have unrelated interface types and cannot be compared directly, so both are
    // cast to the concrete class first.
    EXPECT_EQ(dynamic_cast<ObservableConversions *>(command.get()),
              dynamic_cast<ObservableConversions *>(observable.get()));

    // A command object that does not publish cannot stand for the observable type.
    QuorvantixDI::SimpleResolver other;
    // A second container is needed because the first has already resolved both types and could
    // answer with those objects.
    registerFactoriesInDI(assembly.getCommonServices(false), other);
    other.store(Factory::of<VFSConversionCaching>(
        [](const auto &, auto &) { return std::make_shared<LumoraTest::TrackingConversionCache>(); }));
    // TrackingConversionCache serves as the command object but lacks the observable interface, so
    // the partner record must fail with an error instead of handing out a null pointer.
    EXPECT_THROW((void)other.resolve<VFSConversionCacheObservable>(), QuorvantixDI::ErrorDomain);
}

TEST_F(TargetAssemblyTest, ApplicationFactoriesAreStoredAfterTheCoresAndWin)
{
    TestAssembly assembly(container);
    assembly.setupDI(true); // the core's record would ask for the mock engine
    // The count would stay at 0 if the mock engine had been resolved, so 1 shows that the
    // application's record was in place before setupDI asked for the transport.
    EXPECT_EQ(assembly.transportBuilds, 1);
}

TEST_F(TargetAssemblyTest, TheBaseAssemblyHasNoApplicationServicesAndSaysSo)
{
    // Has to exist before the call below, because the message is logged while getTargetServices
    // runs.
    LumoraTest::LogCapture log(container);
    EXPECT_TRUE(TargetAssembly(container).getTargetServices().empty());
    // Asserts rather than expects, so that front() is not reached when nothing was logged.
    ASSERT_EQ(log.messages(), QStringList{kTargetServicesNotImplemented});
    EXPECT_EQ(log.events().front().level, LogLevel::error);
    EXPECT_EQ(log.events().front().category, "general");
}

// The core on its own, or a line logged before the application's records are stored, must not
// stop the process for want of an error-reporting client; the application's client wins.
TEST_F(TargetAssemblyTest, WithoutTheApplicationsClientAnErrorLineStillReachesTheLogFile)
{
    // Supplies the same transport and user defaults as TestAssembly but no error-reporting client,
    // so resolving that client has to fall back on the core's own.
    class ClientlessAssembly final : public TargetAssembly {
    public:
        using TargetAssembly::TargetAssembly;
        Factories getTargetServices() const override
        {
            return {Factory::of<XPCConnectionProvider>(
                        [this](const auto &, auto &) { return std::make_shared<CountedTransport>(builds); }),
                    Factory::of<Platform::UserDefaults>([this](const auto &, auto &) { return settings.defaults; })};
        }
        mutable int builds = 0;
        LumoraTest::TemporarySettings settings;
    };
    struct Case {
        const char *name;
        bool applicationClient;
    };
    for (const Case &row : {Case{"core alone", false}, Case{"application's client", true}}) {
        SCOPED_TRACE(row.name);
        // Each row gets its own container, so neither records nor resolved services carry over.
        // The assembly is declared after it and is therefore destroyed before it.
        QuorvantixDI::SimpleResolver core;
        std::unique_ptr<TargetAssembly> assembly;
        if (row.applicationClient)
            assembly = std::make_unique<TestAssembly>(core);
        else
            assembly = std::make_unique<ClientlessAssembly>(core);
        assembly->setupDI(false);

        Logger(Logger::generalCategory(), core).error(QStringLiteral("an error with nobody to report it"));
        // The file is read straight afterwards, so the pending line has to be written out first.
        core.resolve<LogService>()->flush();
        const QDir logs(LogFileWriter::defaultLogDirectory());
        const QStringList files = logs.entryList({QStringLiteral("*_Lumora_client.log")}, QDir::Files);
        ASSERT_EQ(files.size(), 1);
        QFile file(logs.filePath(files.front()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().contains("an error with nobody to report it"));
        // Both rows log the same text to the same directory. If the first file stayed, the second
        // row could find the old line and pass without having written anything.
        ASSERT_TRUE(file.remove());

        // The cast succeeds only for the client that TestAssembly registers; with the core alone
        // another type is resolved and the result is false.
        const bool recording = bool(std::dynamic_pointer_cast<LumoraTest::RecordingErrorReportingClient>(
            core.resolve<Platform::ErrorReportingClient>()));
        EXPECT_EQ(recording, row.applicationClient) << "a later record replaces the core's stand-in";
    }
}

TEST_F(TargetAssemblyTest, RecordsAreStoredInListOrderSoALaterOneReplacesAnEarlierOne)
{
    registerFactoriesInDI({Factory::of<AutoIncrementIDGenerator>(
                               [](const auto &, auto &) { return std::make_shared<AutoIncrementIDGenerator>(10); }),
                           Factory::of<AutoIncrementIDGenerator>(
                               [](const auto &, auto &) { return std::make_shared<AutoIncrementIDGenerator>(20); })},
                          container);
    // A generator started at 20 returns 21 first, while the earlier record, started at 10, would
    // have given 11.
    EXPECT_EQ(container.resolve<AutoIncrementIDGenerator>()->nextID(), 21);
}

TEST_F(TargetAssemblyTest, EachCacheAnswersToBothItsNamesWithOneObject)
{
    TestAssembly assembly(container);
    assembly.setupDI(false);
    // Casting to const void * yields the address of the complete object. Two interface pointers
    // into one object may hold different addresses, so comparing them as they are could report a
    // difference that does not exist.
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
    // None of the types resolved in this test is named in kCoreRecords, so the test of the record
    // list does not cover them. A type the container cannot build shows up here as an exception.
    EXPECT_NO_THROW((void)container.resolve<UserSignalHandling>());
    EXPECT_NO_THROW((void)container.resolve<AccountSignalHandling>());
    EXPECT_NO_THROW((void)container.resolve<DriveSignalHandling>());
    EXPECT_NO_THROW((void)container.resolve<SynchroSignalHandling>());
    EXPECT_NO_THROW((void)container.resolve<UpdaterSignalHandling>());
    EXPECT_NO_THROW((void)container.resolve<UtilitySignalHandling>());
    EXPECT_NO_THROW((void)container.resolve<NotificationHub>());
    EXPECT_NO_THROW((void)container.resolve<Platform::UserNotificationCenter>());
}

TEST_F(TargetAssemblyTest, ClockSettingsAndHostsAreOneSharedServiceEachOverTheContainersUserDefaults)
{
    TestAssembly assembly(container);
    assembly.setupDI(false);
    // Compares pointers: the container must hand out the process-wide clock itself, not another
    // clock that behaves the same.
    EXPECT_EQ(container.resolve<Platform::Clock>(), Platform::systemClock());
    const auto settings = container.resolve<Platform::Settings>();
    EXPECT_EQ(settings, container.resolve<Platform::Settings>());
    settings->setValue(Platform::SettingsKeys::shopHost, QStringLiteral("store.example.org"));
    // The value goes in through Settings and is read back by its raw key from the assembly's own
    // defaults, which shows that the container's Settings writes to the store the application
    // registered.
    EXPECT_EQ(assembly.settings.defaults->stringValue(QStringLiteral("hosts/shop")), "store.example.org");
    EXPECT_EQ(container.resolve<ServiceHosts>()->shop(), QUrl(QStringLiteral("https://store.example.org")));
}
