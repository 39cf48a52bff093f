#pragma once

#include "LumoraCore/Logging/Logger.h"
#include "Platform/Async/Clock.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

namespace Lumora {

// One reconnection loop of the connection manager: waits the interval before every attempt and
// ends when an attempt reports it is done. An attempt that throws is logged as an error and the
// loop goes on. At most one pass runs at a time; the loop is touched only on the GUI thread.
// Destroying it stops the loop after its current wait.
class XPCRetryLoop {
public:
    using Announce = std::function<void()>;
    // Returns true when the loop may end.
    using Attempt = std::function<QCoro::Task<bool>()>;

    XPCRetryLoop(std::shared_ptr<Platform::Clock> clock, Platform::Duration interval, Logger logger);
    ~XPCRetryLoop();
    XPCRetryLoop(const XPCRetryLoop &) = delete;
    XPCRetryLoop &operator=(const XPCRetryLoop &) = delete;

    bool isRunning() const { return m_state->running; }
    // Starts the loop; announce runs before every wait. Returns false, changing nothing, when
    // the loop already runs.
    bool start(Announce announce, Attempt attempt);

private:
    struct State {
        bool running = false;
        bool cancelled = false;
    };

    static QCoro::Task<> run(std::shared_ptr<State> state, std::shared_ptr<Platform::Clock> clock,
                             Platform::Duration interval, Logger logger, Announce announce, Attempt attempt);

    std::shared_ptr<Platform::Clock> m_clock;
    Platform::Duration m_interval;
    Logger m_logger;
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace Lumora
