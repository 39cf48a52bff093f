/*
 * Converts between LogLevel and the raw value kept in the settings.
 */
#include "LumoraCore/Logging/LastKnownLogLevel.h"

#include "Platform/Settings/Settings.h"
#include "Platform/Settings/SettingsKeys.h"

namespace Lumora {

LogLevel lastKnownFileLogLevel(const Platform::Settings &settings)
{
    // A stored 9 matches no level and reads as debug; the setting itself stays as it is until the
    // next set.
    return LogLevel::fromRawValue(settings.value(Platform::SettingsKeys::lastKnownFileLogLevel))
        .value_or(LogLevel::debug);
}

void setLastKnownFileLogLevel(Platform::Settings &settings, LogLevel level)
{
    settings.setValue(Platform::SettingsKeys::lastKnownFileLogLevel, level.rawValue());
}

} // namespace Lumora
