#pragma once

#include "support/QtMessageCapture.h"

namespace ConcurrencyTesting {

// Collects the system-log messages of the concurrency library while it lives.
class SystemLogCapture : public QtMessageCapture {
public:
    SystemLogCapture() : QtMessageCapture("QuorvantixConcurrency") {}
};

} // namespace ConcurrencyTesting
