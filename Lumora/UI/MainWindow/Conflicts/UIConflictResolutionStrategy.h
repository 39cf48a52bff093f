#pragma once

#include "LumoraCore/Models/Engine/EngineEnumerations.h"

#include <QString>

#include <array>
#include <optional>

class QIcon;

namespace Lumora {

class LumoraLocalizable;

// How one request settles a whole batch of conflicts.
enum class UIConflictResolutionStrategy : quint8 { keepMostRecent, keepRemote, keepLocal };

// Every strategy, in the order the page offers them.
inline constexpr std::array conflictResolutionStrategyAllCases = {UIConflictResolutionStrategy::keepMostRecent,
                                                                  UIConflictResolutionStrategy::keepRemote,
                                                                  UIConflictResolutionStrategy::keepLocal};

// Also the strategy's id and the name of its usage event.
QString rawValue(UIConflictResolutionStrategy strategy);
// Only the exact raw values name a strategy.
std::optional<UIConflictResolutionStrategy> conflictResolutionStrategy(const QString &rawValue);
QString title(UIConflictResolutionStrategy strategy, const LumoraLocalizable &texts);
QString description(UIConflictResolutionStrategy strategy, qsizetype count, const LumoraLocalizable &texts);
QIcon icon(UIConflictResolutionStrategy strategy);
// The engine's number for it: keeping local copies is 2, keeping online ones 3.
LMC::ConflictResolutionStrategy engineValue(UIConflictResolutionStrategy strategy);

} // namespace Lumora
