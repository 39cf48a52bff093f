/*
 * Chooses the resource picture that stands for an overall synchronisation state.
 */
#include "LumoraCoreUI/DisplayValues/Synchro/TrayIconState.h"

#include "LumoraResources/Assets/LumoraResources.h"

namespace Lumora {

ImageAsset TrayIconState::icon() const
{
    switch (m_value) {
    case syncing:
        return LumoraResources::lumoraCircleFilledArrowsClockwise();
    case paused:
        return LumoraResources::lumoraCircleFilledPause();
    case error:
        return LumoraResources::lumoraCircleFilledExclamationMark();
    case neutral:
        break;
    }
    // Reached by neutral through its break, and by any value outside the enum.
    return LumoraResources::lumoraNeutral();
}

} // namespace Lumora
