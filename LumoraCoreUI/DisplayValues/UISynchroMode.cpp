/*
 * Maps a mode to its raw string, icon and localized description, and a raw string back to its
 * mode. Reading back compares against what rawValue() gives for each case, so the strings are
 * spelled in one place.
 */
#include "LumoraCoreUI/DisplayValues/UISynchroMode.h"

#include "LumoraResources/Assets/LumoraResources.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

namespace Lumora {

std::optional<UISynchroMode> UISynchroMode::fromRawValue(const QString &rawValue)
{
    for (UISynchroMode mode : allCases()) {
        if (mode.rawValue() == rawValue)
            return mode;
    }
    return std::nullopt;
}

QString UISynchroMode::rawValue() const
{
    // Whatever is not storeOnline takes the second branch, here as in icon() and description(), so
    // a third case would need all three changed.
    return m_value == storeOnline ? QStringLiteral("storeOnline") : QStringLiteral("availableOffline");
}

ImageAsset UISynchroMode::icon() const
{
    return m_value == storeOnline ? LumoraResources::cloud() : LumoraResources::computer();
}

QString UISynchroMode::description(const LumoraLocalizable &texts) const
{
    return m_value == storeOnline ? texts.storedOnlineDescription() : texts.availableOfflineDescription();
}

} // namespace Lumora
