/*
 * Reads and writes a few settings in the defaults store passed in, keeping no copy, so each getter
 * sees what the store holds at that moment. Getters supply a fallback without writing it back.
 */
#include "LumoraCore/Utils/UserDefaultsKeys.h"

namespace Lumora {

LogLevel lastKnownFileLogLevel(const Platform::UserDefaults &defaults)
{
    // Two cases end in debug: no integer stored, and an integer that is not a known level, such as
    // 7.
    if (const auto raw = defaults.integerValue(UserDefaultsKey::lastKnownFileLogLevel))
        return LogLevel::fromRawValue(*raw).value_or(LogLevel::debug);
    return LogLevel::debug;
}

void setLastKnownFileLogLevel(Platform::UserDefaults &defaults, LogLevel level)
{
    defaults.setInteger(UserDefaultsKey::lastKnownFileLogLevel, level.rawValue());
}

bool lastKnownFileLoggingEnabled(const Platform::UserDefaults &defaults)
{
    // The fallback replaces only an absent value, so a stored false stays false.
    return defaults.boolValue(UserDefaultsKey::lastKnownFileLoggingEnabled).value_or(true);
}

void setLastKnownFileLoggingEnabled(Platform::UserDefaults &defaults, bool enabled)
{
    defaults.setBool(UserDefaultsKey::lastKnownFileLoggingEnabled, enabled);
}

bool lastKnownSentryEnabled(const Platform::UserDefaults &defaults)
{
    return defaults.boolValue(UserDefaultsKey::lastKnownSentryEnabled).value_or(true);
}

void setLastKnownSentryEnabled(Platform::UserDefaults &defaults, bool enabled)
{
    defaults.setBool(UserDefaultsKey::lastKnownSentryEnabled, enabled);
}

bool lastKnownMatomoEnabled(const Platform::UserDefaults &defaults)
{
    return defaults.boolValue(UserDefaultsKey::lastKnownMatomoEnabled).value_or(true);
}

void setLastKnownMatomoEnabled(Platform::UserDefaults &defaults, bool enabled)
{
    defaults.setBool(UserDefaultsKey::lastKnownMatomoEnabled, enabled);
}

qint64 selectedSynchroDbId(const Platform::UserDefaults &defaults)
{
    // Returns a plain integer, so a stored 0 and a missing entry look the same to callers.
    return defaults.integer(UserDefaultsKey::selectedSynchroDbId);
}

void setSelectedSynchroDbId(Platform::UserDefaults &defaults, qint64 dbId)
{
    defaults.setInteger(UserDefaultsKey::selectedSynchroDbId, dbId);
}

} // namespace Lumora
