/*
 * Maps the eight statuses of a synchronisation to four short tooltip texts, read from the given
 * texts on each call.
 */
#include "LumoraCoreUI/DisplayValues/Synchro/UISynchroStatus.h"

#include "QuorvantixDI/SimpleResolver.h"

#include "LumoraResources/Symbols/LumoraLocalizable.h"

namespace Lumora {

QString UISynchroStatus::statusItemTooltip(const LumoraLocalizable &texts) const
{
    switch (m_value) {
    case starting:
    case running:
        return texts.syncShortStatusRunning();
    case idle:
        return texts.syncShortStatusIdle();
    case error:
        return texts.syncShortStatusError();
    // These are the four cases isPaused accepts, so a change to one group concerns the other.
    case pauseAsked:
    case paused:
    case stopAsked:
    case stopped:
        return texts.syncShortStatusPaused();
    }
    return texts.syncShortStatusIdle();
}

} // namespace Lumora
