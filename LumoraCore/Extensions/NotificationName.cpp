/*
 * Creates the known names once each, on first use. Equality goes by text, so a separately built
 * name with the same text matches.
 */
#include "LumoraCore/Extensions/NotificationName.h"

namespace Lumora {

const NotificationName &NotificationName::bringAllWindowsToFront()
{
    static const NotificationName name(QStringLiteral("bringAllWindowsToFront"));
    return name;
}

const NotificationName &NotificationName::bringSettingsToFront()
{
    static const NotificationName name(QStringLiteral("bringSettingsToFront"));
    return name;
}

} // namespace Lumora
