#include "LumoraCore/ServerBridge/Signal/SignalProcessor.h"

namespace Lumora {

SignalProcessor::SignalProcessor(std::shared_ptr<XPCSignalHandlerProtocol> handler)
    : m_handler(std::move(handler)), m_queue(QStringLiteral("SignalProcessor"))
{
}

void SignalProcessor::enqueue(const QByteArray &data)
{
    m_queue.enqueue([handler = m_handler, data]() { return handler->handleServerSignal(data); });
}

} // namespace Lumora
