#pragma once

#include "LumoraCore/Logging/LogEvent.h"

namespace Lumora {

// How the log service hands its events to error reporting. Called on the logging thread.
class SentryLogReporting {
public:
    virtual ~SentryLogReporting() = default;
    virtual void addBreadcrumb(const LogEvent &event) = 0;
    virtual void capture(const LogEvent &event) = 0;
};

} // namespace Lumora
