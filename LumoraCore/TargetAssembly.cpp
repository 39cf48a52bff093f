/*
 * Fills the dependency container with the core's factories and the application's, then starts the
 * engine session from it. Each list pairs interfaces with functions that build their objects; a
 * function receives a resolver, through which it can ask for the objects it depends on. An object
 * can thus draw on a record from another list, as LogService does with the reporting client,
 * provided that record is stored by the time the object is built. setupDI() sets the order:
 * default, common, signal handling and target services, and the session last.
 */
#include "LumoraCore/TargetAssembly.h"

#include "LumoraCore/Constants/ServiceHosts.h"
#include "LumoraCore/Extensions/NotificationHub.h"
#include "LumoraCore/Logging/LogFileWriter.h"
#include "LumoraCore/Logging/LogService.h"
#include "LumoraCore/Logging/Logger.h"
#include "LumoraCore/ServerBridge/Cache/CacheReconciler.h"
#include "LumoraCore/ServerBridge/Cache/LogUploadStatusCache.h"
#include "LumoraCore/ServerBridge/Cache/ManyDeletesStateCache.h"
#include "LumoraCore/ServerBridge/Cache/ServerCoherentCache.h"
#include "LumoraCore/ServerBridge/Cache/SettingsCache.h"
#include "LumoraCore/ServerBridge/Cache/SettingsReportingConsent.h"
#include "LumoraCore/ServerBridge/Cache/UpdaterStateCache.h"
#include "LumoraCore/ServerBridge/Cache/VFSConversionCache.h"
#include "LumoraCore/ServerBridge/Jobs/SyncJobs.h"
#include "LumoraCore/ServerBridge/Signal/AccountSignalHandler.h"
#include "LumoraCore/ServerBridge/Signal/DriveSignalHandler.h"
#include "LumoraCore/ServerBridge/Signal/SignalProcessor.h"
#include "LumoraCore/ServerBridge/Signal/SynchroSignalHandler.h"
#include "LumoraCore/ServerBridge/Signal/UpdaterSignalHandler.h"
#include "LumoraCore/ServerBridge/Signal/UserSignalHandler.h"
#include "LumoraCore/ServerBridge/Signal/UtilitySignalHandler.h"
#include "LumoraCore/ServerBridge/Signal/XPCSignalHandler.h"
#include "LumoraCore/ServerBridge/XPC/XPCQueryFetcher.h"
#include "LumoraCore/Services/NodeURLs/DriveNodeURLGenerator.h"
#include "LumoraCore/Services/Permissions/MacOSPermissionHandler.h"
#include "LumoraCore/Services/Permissions/ServerMacOSPermissionsProvider.h"
#include "LumoraCore/Services/Permissions/SingleFlightMacOSPermissionsProvider.h"
#include "LumoraCore/Services/StorageData/StorageDataService.h"
#include "LumoraCore/Services/SyncCreation/SyncCreationService.h"
#include "LumoraCore/Session/EngineSession.h"
#include "LumoraCore/Utils/AutoIncrementIDGenerator.h"
#include "LumoraCore/XPCConnectionProviderFactory.h"
#include "Platform/ErrorReporting/ErrorReportingClient.h"
#include "Platform/ErrorReporting/SentryClient.h"
#include "Platform/Notifications/FreedesktopNotificationCenter.h"
#include "Platform/Settings/UserDefaults.h"
#include "Platform/Settings/UserDefaultsSettings.h"
#include "QuorvantixDI/InjectService.h"

namespace Lumora {

using QuorvantixDI::Factory;
using QuorvantixDI::FactoryParameters;
using QuorvantixDI::SimpleResolvable;

namespace {

// Rebuilds of the coherent cache wait this long after the first drift report.
constexpr quint64 kReconciliationDelayNanoseconds = 1'000'000'000;

} // namespace

// Copies each factory into its own shared, constant record, so the list passed in may be a
// temporary, as it is in setupDI(). Records go in by list order, and an empty list adds none.
void registerFactoriesInDI(const TargetAssembly::Factories &factories, QuorvantixDI::SimpleStorable &container)
{
    for (const Factory &factory : factories)
        container.store(std::make_shared<const Factory>(factory), std::nullopt);
}

// The testing flag reaches only xpcConnectionProviderFactory(), by way of getCommonServices(); the
// other core records are the same for either value.
void TargetAssembly::setupDI(bool testing) const
{
    // The core's records are stored before the application's list is asked for, so that a log
    // line written while it is built finds the log service; the order of the records, and so
    // which one wins, is the same as storing both lists at once.
    registerFactoriesInDI(getDefaultServices(), *m_container);
    // LogService comes from this list. Building it takes Settings, and through that UserDefaults,
    // from the same list, and the reporting client from the list stored before.
    registerFactoriesInDI(getCommonServices(testing), *m_container);
    registerFactoriesInDI(getSignalHandlingServices(), *m_container);
    registerFactoriesInDI(getTargetServices(), *m_container);
    // Resolving the session builds the transport, and building the connection manager starts connecting.
    QuorvantixDI::InjectService<EngineSession> session(std::nullopt, std::nullopt, m_container);
}

// Binds each signal-handling interface to its handler and adds the notification services. The
// handlers are not built here: each function runs when its type is resolved, so it can use records
// stored from other lists.
TargetAssembly::Factories TargetAssembly::getSignalHandlingServices() const
{
    return {
        Factory::of<UserSignalHandling>([](const FactoryParameters &, SimpleResolvable &resolver) {
            // The handler gets the resolver's address and no share in its ownership, so the
            // resolver must outlive whatever keeps that address. The same holds for the other
            // factories that pass &resolver.
            return std::make_shared<UserSignalHandler>(&resolver);
        }),
        Factory::of<AccountSignalHandling>([](const FactoryParameters &, SimpleResolvable &resolver) {
            return std::make_shared<AccountSignalHandler>(&resolver);
        }),
        Factory::of<DriveSignalHandling>([](const FactoryParameters &, SimpleResolvable &resolver) {
            return std::make_shared<DriveSignalHandler>(&resolver);
        }),
        Factory::of<SynchroSignalHandling>([](const FactoryParameters &, SimpleResolvable &resolver) {
            // The one function in this list that calls resolve itself. The clock's record is in
            // getCommonServices(), so this list alone is not enough to build the handler.
            return std::make_shared<SynchroSignalHandler>(&resolver, resolver.resolve<Platform::Clock>());
        }),
        Factory::of<UpdaterSignalHandling>([](const FactoryParameters &, SimpleResolvable &resolver) {
            return std::make_shared<UpdaterSignalHandler>(&resolver);
        }),
        Factory::of<UtilitySignalHandling>([](const FactoryParameters &, SimpleResolvable &resolver) {
            return std::make_shared<UtilitySignalHandler>(&resolver);
        }),
        Factory::of<NotificationHub>(
            [](const FactoryParameters &, SimpleResolvable &) { return std::make_shared<NotificationHub>(); }),
        Factory::of<Platform::UserNotificationCenter>([](const FactoryParameters &, SimpleResolvable &) {
            return std::make_shared<Platform::FreedesktopNotificationCenter>(QStringLiteral("Lumora"));
        }),
    };
}

// Its single factory asks the resolver for nothing, so the client can be built as soon as this
// list is stored; LogService takes it when it is built.
TargetAssembly::Factories TargetAssembly::getDefaultServices() const
{
    return {
        // Never started: without a destination it keeps nothing and sends nothing.
        Factory::of<Platform::ErrorReportingClient>(
            [](const FactoryParameters &, SimpleResolvable &) { return std::make_shared<Platform::SentryClient>(); }),
    };
}

// Contributes no factories: it logs an error and returns an empty list, so setup carries on with
// the core's records alone.
TargetAssembly::Factories TargetAssembly::getTargetServices() const
{
    // The logger is handed this assembly's own container, where the records stored earlier in
    // setupDI() let it find the log service.
    Logger(Logger::generalCategory(), *m_container).error(QString::fromUtf8(kTargetServicesNotImplemented));
    return {};
}

TargetAssembly::Factories TargetAssembly::getCommonServices(bool testing) const
{
    return {
        Factory::of<Platform::Clock>(
            [](const FactoryParameters &, SimpleResolvable &) { return Platform::systemClock(); }),
        Factory::of<Platform::UserDefaults>(
            [](const FactoryParameters &, SimpleResolvable &) { return std::make_shared<Platform::UserDefaults>(); }),
        Factory::of<Platform::Settings>([](const FactoryParameters &, SimpleResolvable &resolver) {
            return std::make_shared<Platform::UserDefaultsSettings>(resolver.resolve<Platform::UserDefaults>());
        }),
        Factory::of<ServiceHosts>([](const FactoryParameters &, SimpleResolvable &resolver) {
            // Resolving ServiceHosts sets off a chain: it asks for Settings, whose factory asks
            // for UserDefaults, and each is ready before the object that needs it is constructed.
            return std::make_shared<SettingsServiceHosts>(resolver.resolve<Platform::Settings>());
        }),
        Factory::of<VFSConversionCaching>(
            [](const FactoryParameters &, SimpleResolvable &) { return std::make_shared<VFSConversionCache>(); }),
        sameInstanceAs<VFSConversionCacheObservable, VFSConversionCaching>(),
        Factory::of<CoherentCache>([](const FactoryParameters &, SimpleResolvable &resolver) {
            return std::make_shared<ServerCoherentCache>(&resolver);
        }),
        sameInstanceAs<CoherentCacheObservable, CoherentCache>(),
        Factory::of<UpdaterCache>(
            [](const FactoryParameters &, SimpleResolvable &) { return std::make_shared<UpdaterStateCache>(); }),
        sameInstanceAs<UpdaterCacheObservable, UpdaterCache>(),
        Factory::of<ManyDeletesCache>(
            [](const FactoryParameters &, SimpleResolvable &) { return std::make_shared<ManyDeletesStateCache>(); }),
        sameInstanceAs<ManyDeletesCacheObservable, ManyDeletesCache>(),
        Factory::of<LogUploadStatusCaching>(
            [](const FactoryParameters &, SimpleResolvable &) { return std::make_shared<LogUploadStatusCache>(); }),
        sameInstanceAs<LogUploadStatusCacheObservable, LogUploadStatusCaching>(),
        Factory::of<SettingsCaching>([](const FactoryParameters &, SimpleResolvable &resolver) {
            return std::make_shared<SettingsCache>(&resolver, resolver.resolve<Platform::Settings>());
        }),
        sameInstanceAs<SettingsCacheObservable, SettingsCaching>(),
        Factory::of<ReportingConsentObservable>([](const FactoryParameters &, SimpleResolvable &resolver) {
            return std::make_shared<SettingsReportingConsent>(resolver.resolve<SettingsCacheObservable>());
        }),
        xpcConnectionProviderFactory(testing),
        Factory::of<EngineSession>(
            [](const FactoryParameters &, SimpleResolvable &resolver) { return EngineSession::start(resolver); }),
        Factory::of<XPCQueryFetcherProtocol>([](const FactoryParameters &, SimpleResolvable &resolver) {
            return std::make_shared<XPCQueryFetcher>(nullptr, &resolver);
        }),
        Factory::of<XPCSignalHandlerProtocol>([](const FactoryParameters &, SimpleResolvable &resolver) {
            return std::make_shared<XPCSignalHandler>(&resolver);
        }),
        Factory::of<SignalProcessing>([](const FactoryParameters &, SimpleResolvable &resolver) {
            // Both lookups finish before the processor is constructed, but C++ leaves their order
            // open, so neither may count on the other having run.
            return std::make_shared<SignalProcessor>(resolver.resolve<XPCSignalHandlerProtocol>(),
                                                     resolver.resolve<Platform::Clock>());
        }),
        Factory::of<CacheReconciling>([](const FactoryParameters &, SimpleResolvable &resolver) {
            // The delay is one second, 1,000,000,000 nanoseconds. The clock is asked of the
            // container instead of calling Platform::systemClock() here, so the Clock record in
            // force decides which clock the reconciler gets.
            return std::make_shared<CacheReconciler>(kReconciliationDelayNanoseconds,
                                                     resolver.resolve<Platform::Clock>(), &resolver);
        }),
        Factory::of<AutoIncrementIDGenerator>(
            [](const FactoryParameters &, SimpleResolvable &) { return std::make_shared<AutoIncrementIDGenerator>(); }),
        Factory::of<SyncCreator>([](const FactoryParameters &, SimpleResolvable &resolver) {
            SyncCreationService::Environment environment;
            // Nothing but the container is set, so anything else in the environment stays as its
            // own definition initialises it.
            environment.container = &resolver;
            return std::make_shared<SyncCreationService>(std::move(environment));
        }),
        Factory::of<MacOSPermissionsProviding>([](const FactoryParameters &, SimpleResolvable &resolver) {
            // The server-backed provider has no record of its own in these lists: it is made here
            // and handed to the wrapper, so code that resolves MacOSPermissionsProviding gets the
            // wrapper and not the inner provider.
            return std::make_shared<SingleFlightMacOSPermissionsProvider>(
                std::make_shared<ServerMacOSPermissionsProvider>(&resolver));
        }),
        Factory::of<MacOSPermissionHandling>([](const FactoryParameters &, SimpleResolvable &resolver) {
            return std::make_shared<MacOSPermissionHandler>(nullptr, &resolver);
        }),
        Factory::of<NodeURLGenerator>([](const FactoryParameters &, SimpleResolvable &resolver) {
            // The generator is given a function, not a SyncJobs object: each call makes a new one
            // that the caller alone owns. The function holds the container as a plain pointer, so
            // it must not be called once the container is gone. ServiceHosts, by contrast, is
            // resolved at once, when the generator is built.
            return std::make_shared<DriveNodeURLGenerator>(resolver.resolve<ServiceHosts>(), [container = &resolver] {
                return std::make_unique<SyncJobs>(container);
            });
        }),
        Factory::of<StorageDataProviding>([](const FactoryParameters &, SimpleResolvable &resolver) {
            return std::make_shared<StorageDataService>(&resolver);
        }),
        Factory::of<LogService>([](const FactoryParameters &, SimpleResolvable &resolver) {
            // The settings pointer is dereferenced on the spot, so the Platform::Settings record
            // has to be in the container before the log service is first resolved.
            return std::make_shared<LogService>(*resolver.resolve<Platform::Settings>(),
                                                LogFileWriter::defaultLogDirectory(),
                                                resolver.resolve<Platform::ErrorReportingClient>());
        }),
    };
}

} // namespace Lumora
