#pragma once

#include "LumoraCore/ServerBridge/Signal/SignalProcessing.h"
#include "LumoraCore/ServerBridge/Signal/XPCSignalHandlerProtocol.h"
#include "Platform/Async/SerialTaskQueue.h"

#include <memory>

namespace Lumora {

// Hands the engine's signals to the handler one at a time, first in first out: a signal's
// handling, including every cache write and failure report, finishes before the next starts.
// The queue is unbounded; a producer never waits.
class SignalProcessor final : public SignalProcessing {
public:
    explicit SignalProcessor(std::shared_ptr<XPCSignalHandlerProtocol> handler);

    void enqueue(const QByteArray &data) override;

private:
    std::shared_ptr<XPCSignalHandlerProtocol> m_handler;
    Platform::SerialTaskQueue m_queue;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::SignalProcessor, "SignalProcessor");
