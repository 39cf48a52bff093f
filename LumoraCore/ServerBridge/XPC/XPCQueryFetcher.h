#pragma once

#include "LumoraCore/Logging/Logger.h"
#include "LumoraCore/ServerBridge/XPC/XPCConnectionProvider.h"
#include "LumoraCore/ServerBridge/XPC/XPCQueryFetcherProtocol.h"

#include <memory>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

// Turns requests into bytes for the transport and replies back into values, with one log line
// when a request leaves and one when its answer comes back. Keeps no state between requests.
class XPCQueryFetcher final : public XPCQueryFetcherProtocol {
public:
    // Without a provider, the container's XPCConnectionProvider is resolved at once.
    explicit XPCQueryFetcher(std::shared_ptr<XPCConnectionProvider> provider,
                             QuorvantixDI::SimpleResolvable *container);

protected:
    QCoro::Task<> perform(XPCQuery query, std::function<void(const JsonDocument &)> decodeReply) override;

private:
    std::shared_ptr<XPCConnectionProvider> m_xpcConnectionProvider;
    Logger m_logger;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::XPCQueryFetcher, "XPCQueryFetcher");
