/*
 * Queues each signal as a task that passes it to the handler.
 */
#include "LumoraCore/ServerBridge/Signal/SignalProcessor.h"

namespace Lumora {

SignalProcessor::SignalProcessor(std::shared_ptr<XPCSignalHandlerProtocol> handler,
                                 std::shared_ptr<Platform::Clock> clock)
    : m_handler(std::move(handler)),
      m_queue(QStringLiteral("SignalProcessor"), {std::move(clock), kSignalIntakeTurnBudget})
{
}

void SignalProcessor::enqueue(const QByteArray &data)
{
    // The task holds its own handler pointer and data, so it relies on neither the caller's
    // variable nor m_handler.
    m_queue.enqueue([handler = m_handler, data]() { return handler->handleServerSignal(data); });
}

} // namespace Lumora
