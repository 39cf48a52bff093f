/*
 * Repeats an attempt at a fixed interval until it reports done or the owner goes away. start()
 * launches run() detached, and the two share a State through a shared_ptr, so the coroutine can
 * still read the cancelled flag after the loop object is destroyed.
 */
#include "LumoraCore/ServerBridge/XPC/XPCRetryLoop.h"

#include "LumoraCore/ServerBridge/XPC/XPCLogMessages.h"
#include "Platform/Async/Spawn.h"

namespace Lumora {

XPCRetryLoop::XPCRetryLoop(std::shared_ptr<Platform::Clock> clock, Platform::Duration interval, Logger logger)
    : m_clock(std::move(clock)), m_interval(interval), m_logger(std::move(logger))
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
    // Set before launching, since run() may call announce before start() returns, and a nested
    // start() must be refused.
    m_state->running = true;
    Platform::runDetached(run(m_state, m_clock, m_interval, m_logger, std::move(announce), std::move(attempt)),
                          QStringLiteral("retry loop"));
    return true;
}

// Static with parameters taken by value, so the coroutine frame owns all it needs and does not
// touch the loop object.
QCoro::Task<> XPCRetryLoop::run(std::shared_ptr<State> state, std::shared_ptr<Platform::Clock> clock,
                                Platform::Duration interval, Logger logger, Announce announce, Attempt attempt)
{
    while (!state->cancelled) {
        announce();
        co_await clock->sleep(interval);
        // The owner may have gone during the wait; without this second check one more attempt
        // would run.
        if (state->cancelled)
            break;
        // Reset on each pass, so an attempt that throws counts as not done. False, a throw, then
        // true makes three waits and one error line.
        bool done = false;
        // Attempts report their own failures; one that throws anyway is a fault worth the log,
        // but the link must still be retried.
        try {
            done = co_await attempt();
        } catch (const std::exception &error) {
            logger.error(QString::fromUtf8(XPCLog::kRetryAttemptThrew) + QString::fromUtf8(error.what()));
        } catch (...) {
            logger.error(QString::fromUtf8(XPCLog::kRetryAttemptThrew) + QStringLiteral("unknown error"));
        }
        if (done)
            break;
    }
    state->running = false;
}

} // namespace Lumora
