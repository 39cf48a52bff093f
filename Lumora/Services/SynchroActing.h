#pragma once

#include "Lumora/Services/SynchroActionOrigin.h"
#include "QuorvantixDI/TypeName.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace Lumora {

// How a synchronisation action ended for its caller: done (nothing more to do), or failed, when
// a caller with a generic error alert shows it.
enum class SynchroActionResult { done, failed };

// Starting, pausing and resuming a synchronisation, for every screen: each action records its
// usage event first, sends its request (which shows the new status at once and puts the old one
// back when the engine refuses), and handles a failure the same way everywhere: the origin's
// log line, the error reported once, and failed for the caller's alert. Resuming and restarting
// are starting: the engine has one request for them. GUI thread only.
class SynchroActing {
public:
    virtual ~SynchroActing() = default;

    // Without a synchronisation (a card whose synchronisation is not known yet) only the event
    // is recorded.
    virtual QCoro::Task<SynchroActionResult> start(std::optional<qint32> syncDbId, SynchroActionOrigin origin) = 0;
    virtual QCoro::Task<SynchroActionResult> pause(qint32 syncDbId, SynchroActionOrigin origin) = 0;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::SynchroActing, "SynchroActing");
