#include "LumoraCore/TargetAssembly.h"

#include "LumoraCore/AutoIncrementIDGenerator.h"
#include "LumoraCore/Logging/LogFileWriter.h"
#include "LumoraCore/Logging/LogService.h"
#include "LumoraCore/ServerBridge/Cache/CacheReconciling.h"
#include "LumoraCore/ServerBridge/Cache/CoherentCache.h"
#include "LumoraCore/ServerBridge/Cache/CoherentCacheObservable.h"
#include "LumoraCore/ServerBridge/Cache/LogUploadStatusCacheObservable.h"
#include "LumoraCore/ServerBridge/Cache/LogUploadStatusCaching.h"
#include "LumoraCore/ServerBridge/Cache/ManyDeletesCache.h"
#include "LumoraCore/ServerBridge/Cache/ManyDeletesCacheObservable.h"
#include "LumoraCore/ServerBridge/Cache/SettingsCacheObservable.h"
#include "LumoraCore/ServerBridge/Cache/SettingsCaching.h"
#include "LumoraCore/ServerBridge/Cache/UpdaterCache.h"
#include "LumoraCore/ServerBridge/Cache/UpdaterCacheObservable.h"
#include "LumoraCore/ServerBridge/Cache/VFSConversionCacheObservable.h"
#include "LumoraCore/ServerBridge/Cache/VFSConversionCaching.h"
#include "LumoraCore/ServerBridge/Jobs/SyncJobs.h"
#include "LumoraCore/ServerBridge/Signal/SignalProcessor.h"
#include "LumoraCore/ServerBridge/Signal/XPCSignalHandler.h"
#include "LumoraCore/ServerBridge/XPC/XPCConnectionManager.h"
#include "LumoraCore/ServerBridge/XPC/XPCQueryFetcher.h"
#include "LumoraCore/Utils/DriveNodeURLGenerator.h"
#include "LumoraCore/Utils/QXLogger.h"
#include "Platform/ErrorReporting/ErrorReportingClient.h"
#include "Platform/Settings/UserDefaults.h"
#include "QuorvantixDI/InjectService.h"

namespace Lumora {

using QuorvantixDI::Factory;
using QuorvantixDI::FactoryParameters;
using QuorvantixDI::SimpleResolvable;

namespace {

// What a record of a service that is not built yet is held as.
struct NotBuiltService {};

template <QuorvantixDI::Named T> Factory notBuiltYet()
{
    return Lumora::notBuiltYet(QuorvantixDI::typeNameOf<T>());
}

} // namespace

Factory notBuiltYet(const std::string &typeName)
{
    return Factory(QuorvantixDI::ServiceType{typeName, std::type_index(typeid(std::shared_ptr<NotBuiltService>))},
                   [typeName](const FactoryParameters &, SimpleResolvable &) -> QuorvantixDI::BuiltInstance {
                       throw TargetAssemblyError::serviceNotBuiltYet(typeName);
                   });
}

void registerFactoriesInDI(const TargetAssembly::Factories &factories, QuorvantixDI::SimpleStorable &container)
{
    for (const Factory &factory : factories)
        container.store(std::make_shared<const Factory>(factory), std::nullopt);
}

void TargetAssembly::setupDI(bool testing) const
{
    // The core's records are stored before the application's list is asked for, so that a log
    // line written while it is built finds the log service; the order of the records, and so
    // which one wins, is the same as storing both lists at once.
    registerFactoriesInDI(getCommonServices(testing), *m_container);
    registerFactoriesInDI(getTargetServices(), *m_container);
    // Resolving the transport builds it, and building the connection manager starts connecting.
    QuorvantixDI::InjectService<XPCConnectionProvider> transport(std::nullopt, std::nullopt, m_container);
}

TargetAssembly::Factories TargetAssembly::getTargetServices() const
{
    QXLogger(QXLogger::general().category(), *m_container).error(kTargetServicesNotImplemented);
    return {};
}

TargetAssembly::Factories TargetAssembly::getCommonServices(bool testing) const
{
    // Records marked notBuiltYet keep their place for services that later parts of the core
    // provide: the caches (VFSConversionCache, ServerCoherentCache, UpdaterStateCache,
    // ManyDeletesStateCache, LogUploadStatusCache, SettingsCache), the cache reconciler, the
    // in-process mock engine, the synchronisation-creation service, the permission checks and
    // the storage figures. Each is completed where its service is built.
    return {
        notBuiltYet<VFSConversionCaching>(),
        sameInstanceAs<VFSConversionCacheObservable, VFSConversionCaching>(),
        notBuiltYet<CoherentCache>(),
        sameInstanceAs<CoherentCacheObservable, CoherentCache>(),
        notBuiltYet<UpdaterCache>(),
        sameInstanceAs<UpdaterCacheObservable, UpdaterCache>(),
        notBuiltYet<ManyDeletesCache>(),
        sameInstanceAs<ManyDeletesCacheObservable, ManyDeletesCache>(),
        notBuiltYet<LogUploadStatusCaching>(),
        sameInstanceAs<LogUploadStatusCacheObservable, LogUploadStatusCaching>(),
        notBuiltYet<SettingsCaching>(),
        sameInstanceAs<SettingsCacheObservable, SettingsCaching>(),
        Factory::of<XPCConnectionProvider>(
            [testing](const FactoryParameters &, SimpleResolvable &resolver) -> std::shared_ptr<XPCConnectionProvider> {
                if (testing)
                    throw TargetAssemblyError::serviceNotBuiltYet("XPCServerMock");
                XPCConnectionManager::Environment environment;
                environment.container = &resolver;
                return std::make_shared<XPCConnectionManager>(std::move(environment));
            }),
        Factory::of<XPCQueryFetcherProtocol>([](const FactoryParameters &, SimpleResolvable &resolver) {
            return std::make_shared<XPCQueryFetcher>(nullptr, &resolver);
        }),
        Factory::of<XPCSignalHandlerProtocol>([](const FactoryParameters &, SimpleResolvable &resolver) {
            return std::make_shared<XPCSignalHandler>(&resolver);
        }),
        Factory::of<SignalProcessing>([](const FactoryParameters &, SimpleResolvable &resolver) {
            return std::make_shared<SignalProcessor>(resolver.resolve<XPCSignalHandlerProtocol>());
        }),
        notBuiltYet<CacheReconciling>(),
        Factory::of<AutoIncrementIDGenerator>(
            [](const FactoryParameters &, SimpleResolvable &) { return std::make_shared<AutoIncrementIDGenerator>(); }),
        notBuiltYet("SyncCreator"),
        notBuiltYet("MacOSPermissionsProviding"),
        notBuiltYet("MacOSPermissionHandling"),
        Factory::of<NodeURLGenerator>([](const FactoryParameters &, SimpleResolvable &resolver) {
            return std::make_shared<DriveNodeURLGenerator>(
                [container = &resolver] { return std::make_unique<SyncJobs>(container); });
        }),
        notBuiltYet("StorageDataProviding"),
        Factory::of<LogService>([](const FactoryParameters &, SimpleResolvable &resolver) {
            return std::make_shared<LogService>(Platform::UserDefaults(), LogFileWriter::defaultLogDirectory(),
                                                resolver.resolve<Platform::ErrorReportingClient>());
        }),
    };
}

} // namespace Lumora
