/*
 * Turns a row's state or direction into a finished glyph: icon, translated hint and tint. The
 * inner braces fill the StatusIndicator base, since the two derived structs add no data of their
 * own. The hint is fixed when the glyph is made.
 */
#include "Lumora/UI/MainWindow/Activities/Table/StatusIndicator.h"

#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/StandardColor.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

namespace Lumora {

StateIndicator StateIndicator::of(Case state, const LumoraLocalizable &texts)
{
    switch (state) {
    case synchronized:
        return {
            {LumoraResources::checkmarkCircle(), texts.syncSuccessTooltip(), asColor(ColorToken::statusMediumSuccess)}};
    case inProgress:
        return {{LumoraResources::circularArrowsClockwise(), texts.syncInProgressTooltip(), systemBlue()}};
    // Leaves the switch for the warning below, which a value outside the enum would get too.
    case failed:
        break;
    }
    return {{LumoraResources::warning(), texts.syncErrorTooltip(), asColor(ColorToken::statusMediumWarning)}};
}

DynamicColor StateIndicator::systemBlue()
{
    return asColor(StandardColor::blue);
}

DirectionIndicator DirectionIndicator::of(Case direction, const LumoraLocalizable &texts)
{
    // Both directions share one tint; icon and hint tell them apart.
    if (direction == down)
        return {{LumoraResources::cloudArrowDown(), texts.syncedFromLumoraWeb(), asColor(ColorToken::textTertiary)}};
    return {{LumoraResources::computerArrowUp(), texts.syncedFromComputer(), asColor(ColorToken::textTertiary)}};
}

} // namespace Lumora
