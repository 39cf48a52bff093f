#include "LumoraCore/ServerBridge/XPC/XPCRetryLoop.h"

#include "Platform/Async/Spawn.h"

namespace Lumora {

XPCRetryLoop::XPCRetryLoop(std::shared_ptr<Platform::Clock> clock, Platform::Duration interval)
    : m_clock(std::move(clock)), m_interval(interval)
{
}

XPCRetryLoop::~XPCRetryLoop()
{
    m_state->cancelled = true;
}

bool XPCRetryLoop::start(Announce announce, Attempt attempt)
{
    if (m_state->running)
        return false;
    m_state->running = true;
    Platform::runDetached(run(m_state, m_clock, m_interval, std::move(announce), std::move(attempt)),
                          QStringLiteral("retry loop"));
    return true;
}

QCoro::Task<> XPCRetryLoop::run(std::shared_ptr<State> state, std::shared_ptr<Platform::Clock> clock,
                                Platform::Duration interval, Announce announce, Attempt attempt)
{
    while (!state->cancelled) {
        announce();
        co_await clock->sleep(interval);
        if (state->cancelled)
            break;
        bool done = true;
        try {
            done = co_await attempt();
        } catch (...) {
            // Attempts report their own failures; one that throws anyway ends the loop.
        }
        if (done)
            break;
    }
    state->running = false;
}

} // namespace Lumora
