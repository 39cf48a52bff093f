#pragma once

#include <QString>

#include <array>
#include <optional>

class QIcon;

namespace Lumora {

class LumoraLocalizable;

// Which copy of a conflicting file is meant: the online one or the one on this computer. Not the
// engine's kind of conflict.
enum class ConflictType : quint8 { remote, local };

// Every side, online first.
inline constexpr std::array conflictTypeAllCases = {ConflictType::remote, ConflictType::local};

QString rawValue(ConflictType type);
// Only the exact raw values name a side.
std::optional<ConflictType> conflictType(const QString &rawValue);
QString title(ConflictType type, const LumoraLocalizable &texts);
QIcon icon(ConflictType type);

} // namespace Lumora
