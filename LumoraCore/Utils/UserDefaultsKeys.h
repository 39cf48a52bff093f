#pragma once

#include "LumoraCore/Logging/LogLevel.h"
#include "Platform/Settings/UserDefaults.h"

namespace Lumora {

// The user-defaults keys; each text equals its name.
namespace UserDefaultsKey {
inline const QString isFirstLaunch = QStringLiteral("isFirstLaunch");
inline const QString shouldPresentOnboarding = QStringLiteral("shouldPresentOnboarding");
inline const QString selectedSynchroDbId = QStringLiteral("selectedSynchroDbId");
inline const QString lastKnownSentryEnabled = QStringLiteral("lastKnownSentryEnabled");
inline const QString lastKnownMatomoEnabled = QStringLiteral("lastKnownMatomoEnabled");
inline const QString lastKnownFileLogLevel = QStringLiteral("lastKnownFileLogLevel");
inline const QString lastKnownFileLoggingEnabled = QStringLiteral("lastKnownFileLoggingEnabled");
} // namespace UserDefaultsKey

// Typed accessors with their defaults. The last-known copies of the engine's settings apply
// until the engine's own settings arrive.

// The stored level when it is an integer 0...4; debug otherwise.
LogLevel lastKnownFileLogLevel(const Platform::UserDefaults &defaults);
void setLastKnownFileLogLevel(Platform::UserDefaults &defaults, LogLevel level);

// The stored Boolean; true otherwise (also for the two below).
bool lastKnownFileLoggingEnabled(const Platform::UserDefaults &defaults);
void setLastKnownFileLoggingEnabled(Platform::UserDefaults &defaults, bool enabled);

bool lastKnownSentryEnabled(const Platform::UserDefaults &defaults);
void setLastKnownSentryEnabled(Platform::UserDefaults &defaults, bool enabled);

bool lastKnownMatomoEnabled(const Platform::UserDefaults &defaults);
void setLastKnownMatomoEnabled(Platform::UserDefaults &defaults, bool enabled);

// The stored integer; 0 when missing.
qint64 selectedSynchroDbId(const Platform::UserDefaults &defaults);
void setSelectedSynchroDbId(Platform::UserDefaults &defaults, qint64 dbId);

} // namespace Lumora
