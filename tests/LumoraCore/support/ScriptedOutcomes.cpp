/*
 * Queues steps for a faked operation and plays them back in order.
 */
#include "support/ScriptedOutcomes.h"

namespace LumoraTest {

Platform::OneShot<> ScriptedOutcomes::waitThen(bool fails)
{
    Platform::OneShot<> gate;
    m_steps.push_back({fails, gate});
    return gate;
}

QCoro::Task<> ScriptedOutcomes::run()
{
    ++m_calls;
    Step step;
    if (!m_steps.empty()) {
        // Removed before waiting, so a call made while this one is held takes the following step.
        step = m_steps.front();
        m_steps.pop_front();
    }
    if (step.gate)
        co_await *step.gate;
    if (step.fails)
        throw std::runtime_error("scripted failure");
}

} // namespace LumoraTest
