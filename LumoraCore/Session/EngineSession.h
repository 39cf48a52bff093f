#pragma once

#include "LumoraCore/Logging/Logger.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/CoherentCache.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/VFSConversionCaching.h"
#include "LumoraCore/ServerBridge/Cache/SettingsCaching.h"
#include "LumoraCore/ServerBridge/Signal/SignalProcessing.h"
#include "LumoraCore/ServerBridge/XPC/XPCConnectionProvider.h"
#include "QuorvantixDI/LazyInjectService.h"

#include <memory>

namespace Lumora {

// What a link to the engine means to the front end's state: every new engine connection
// reloads the coherent cache and then the settings before the transport reports it connected,
// a lost one voids the conversions in flight before it is reported, and the engine's signals go
// to the signal intake. Everything runs on the GUI thread.
class EngineSession final : public EngineLinkListener {
public:
    // Takes the caches and the signal intake from the container when it first needs them.
    explicit EngineSession(QuorvantixDI::SimpleResolvable *container);

    // Builds the session and makes it the listener of the container's transport, which is built
    // then and starts connecting.
    static std::shared_ptr<EngineSession> start(QuorvantixDI::SimpleResolvable &container);

    QCoro::Task<EngineLinkReadiness> engineLinkUp() override;
    QCoro::Task<> engineLinkLost() override;
    void engineSignalReceived(const QByteArray &data) override;

private:
    Logger m_logger;
    QuorvantixDI::LazyInjectService<SignalProcessing> m_signalProcessor;
    QuorvantixDI::LazyInjectService<CoherentCache> m_coherentCache;
    QuorvantixDI::LazyInjectService<SettingsCaching> m_settingsCache;
    QuorvantixDI::LazyInjectService<VFSConversionCaching> m_vfsConversionCache;
    // Kept so the link it listens to lives as long as the session.
    std::shared_ptr<XPCConnectionProvider> m_transport;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::EngineSession, "EngineSession");
