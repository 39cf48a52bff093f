#pragma once

#include "LumoraCore/ServerBridge/XPC/EngineLinkListener.h"
#include "LumoraCore/ServerBridge/XPC/XPCConnectionState.h"
#include "Platform/Reactive/Publisher.h"
#include "QuorvantixDI/TypeName.h"

#include <QByteArray>
#include <QCoro/QCoroTask>

#include <memory>

namespace Lumora {

// The transport of engine requests: one encoded request in, the raw reply bytes out.
class XPCConnectionProvider {
public:
    virtual ~XPCConnectionProvider() = default;

    virtual QCoro::Task<QByteArray> sendQuery(QByteArray data) = 0;
    virtual XPCConnectionState guiConnectionState() const = 0;
    virtual Platform::Publisher<XPCConnectionState> guiConnectionStatePublisher() const = 0;
    virtual XPCLoginItemAgentConnectionState loginItemAgentConnectionState() const = 0;
    virtual Platform::Publisher<XPCLoginItemAgentConnectionState> loginItemAgentConnectionStatePublisher() const = 0;
    virtual QCoro::Task<> reconnectToLoginAgent() = 0;
    // Who hears of the engine link's turns and signals; held weakly, set before the link is up.
    virtual void setEngineLinkListener(std::weak_ptr<EngineLinkListener> listener) = 0;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::XPCConnectionProvider, "XPCConnectionProvider");
