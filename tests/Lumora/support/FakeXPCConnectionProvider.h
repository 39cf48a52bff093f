#pragma once

#include "LumoraCore/ServerBridge/XPC/XPCConnectionProvider.h"
#include "Platform/Reactive/CurrentValueSubject.h"

#include <stdexcept>

namespace LumoraTest {

// The two link states set by the test and published as the real provider does (current value
// on subscription, then every assignment, equal ones too); counts the agent reconnections.
class FakeXPCConnectionProvider final : public Lumora::XPCConnectionProvider {
public:
    int reconnections = 0;

    void setEngineState(Lumora::XPCConnectionState state) { m_engine.send(state); }
    void setAgentState(Lumora::XPCLoginItemAgentConnectionState state) { m_agent.send(state); }

    QCoro::Task<QByteArray> sendQuery(QByteArray) override;
    Lumora::XPCConnectionState guiConnectionState() const override { return m_engine.value(); }
    Platform::Publisher<Lumora::XPCConnectionState> guiConnectionStatePublisher() const override
    {
        return m_engine.publisher();
    }
    Lumora::XPCLoginItemAgentConnectionState loginItemAgentConnectionState() const override { return m_agent.value(); }
    Platform::Publisher<Lumora::XPCLoginItemAgentConnectionState>
    loginItemAgentConnectionStatePublisher() const override
    {
        return m_agent.publisher();
    }
    QCoro::Task<> reconnectToLoginAgent() override;
    void setEngineLinkListener(std::weak_ptr<Lumora::EngineLinkListener>) override {}

private:
    Platform::CurrentValueSubject<Lumora::XPCConnectionState> m_engine{Lumora::XPCConnectionState::notConnected};
    Platform::CurrentValueSubject<Lumora::XPCLoginItemAgentConnectionState> m_agent{
        Lumora::XPCLoginItemAgentConnectionState::connecting};
};

} // namespace LumoraTest
