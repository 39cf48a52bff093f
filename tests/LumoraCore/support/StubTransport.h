/*
 * Stands in for the connection provider with nothing behind it: both state getters return a
 * constant and a reconnect finishes without doing work.
 */
#pragma once

#include "LumoraCore/ServerBridge/XPC/XPCConnectionProvider.h"

namespace LumoraTest {

// A transport whose links are always up; subclasses answer sendQuery.
class StubTransport : public Lumora::XPCConnectionProvider {
public:
    Lumora::XPCConnectionState guiConnectionState() const override { return Lumora::XPCConnectionState::connected; }
    Platform::Publisher<Lumora::XPCConnectionState> guiConnectionStatePublisher() const override { return {}; }
    Lumora::XPCLoginItemAgentConnectionState loginItemAgentConnectionState() const override
    {
        return Lumora::XPCLoginItemAgentConnectionState::connected;
    }
    Platform::Publisher<Lumora::XPCLoginItemAgentConnectionState>
    loginItemAgentConnectionStatePublisher() const override
    {
        return {};
    }
    QCoro::Task<> reconnectToLoginAgent() override;
    // The listener is dropped, so a subclass that has to report link events must override this and
    // keep the weak pointer itself.
    void setEngineLinkListener(std::weak_ptr<Lumora::EngineLinkListener>) override {}
};

} // namespace LumoraTest
