#pragma once

#include "Platform/Async/OneShot.h"

#include <QCoro/QCoroTask>

#include <deque>
#include <stdexcept>

namespace LumoraTest {

// What successive calls of one faked asynchronous operation do: each takes the next step (or
// succeeds at once when none is left). A step may wait for a gate the test opens, then fail.
class ScriptedOutcomes {
public:
    struct Step {
        bool fails = false;
        std::optional<Platform::OneShot<>> gate;
    };

    void succeed() { m_steps.push_back({}); }
    void fail() { m_steps.push_back({true, std::nullopt}); }
    // Returns the gate to open when the call may go on.
    Platform::OneShot<> waitThen(bool fails = false);

    int calls() const { return m_calls; }

    QCoro::Task<> run();

private:
    std::deque<Step> m_steps;
    int m_calls = 0;
};

} // namespace LumoraTest
