#pragma once

#include "LumoraCore/ServerBridge/Signal/SignalProcessing.h"
#include "LumoraCore/ServerBridge/Signal/XPCSignalHandlerProtocol.h"
#include "Platform/Async/SerialTaskQueue.h"

#include <memory>

namespace Lumora {

inline constexpr std::chrono::milliseconds kSignalIntakeTurnBudget{4};

// Hands the engine's signals to the handler one at a time, first in first out: a signal's
// handling, including every cache write and failure report, finishes before the next starts.
// The queue is unbounded; a producer never waits. A burst is handled in slices of about
// kSignalIntakeTurnBudget per event-loop turn, so the window keeps painting and taking input.
class SignalProcessor final : public SignalProcessing {
public:
    SignalProcessor(std::shared_ptr<XPCSignalHandlerProtocol> handler, std::shared_ptr<Platform::Clock> clock);

    void enqueue(const QByteArray &data) override;

private:
    std::shared_ptr<XPCSignalHandlerProtocol> m_handler;
    Platform::SerialTaskQueue m_queue;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::SignalProcessor, "SignalProcessor");
