#pragma once

#include "LumoraCore/Logging/LogLevel.h"

namespace Platform {
class Settings;
}

namespace Lumora {

// The last-known file log level (Platform::SettingsKeys::lastKnownFileLogLevel) as a level: the
// stored one when it is an integer 0...4, debug otherwise. The other keys are read and written
// through Platform::Settings with their own types.
LogLevel lastKnownFileLogLevel(const Platform::Settings &settings);
void setLastKnownFileLogLevel(Platform::Settings &settings, LogLevel level);

} // namespace Lumora
