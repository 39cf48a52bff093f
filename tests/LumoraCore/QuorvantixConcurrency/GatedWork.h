#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/OneShot.h"

#include <QCoro/QCoroTask>
#include <QList>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace ConcurrencyTesting {

// Elements whose work waits until the test opens (or fails) their gate, recording what ran
// when, so a test can see the window slide.
class GatedWork {
public:
    QCoro::Task<int> run(int element, Platform::CancellationToken token = {})
    {
        started.append(element);
        ++inFlight;
        maxInFlight = std::max(maxInFlight, inFlight);
        try {
            co_await gate(element);
        } catch (...) {
            --inFlight;
            throw;
        }
        --inFlight;
        finished.append(element);
        if (token.isCancelled())
            cancelledOnFinish.append(element);
        co_return element * 10;
    }

    Platform::OneShot<> &gate(int element) { return m_gates[element]; }
    void open(int element) { gate(element).resolve(); }
    void fail(int element, const std::exception_ptr &error) { gate(element).fail(error); }

    QList<int> started;
    QList<int> finished;
    QList<int> cancelledOnFinish;
    int inFlight = 0;
    int maxInFlight = 0;

private:
    std::map<int, Platform::OneShot<>> m_gates;
};

} // namespace ConcurrencyTesting
