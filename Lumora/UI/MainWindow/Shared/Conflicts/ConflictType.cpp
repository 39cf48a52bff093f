/*
 * Maps each side of a conflict to its raw name, localized title and icon, and a raw name back to
 * its side.
 */
#include "Lumora/UI/MainWindow/Shared/Conflicts/ConflictType.h"

#include "LumoraResources/Assets/LumoraResources.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QIcon>

namespace Lumora {

QString rawValue(ConflictType type)
{
    return type == ConflictType::remote ? QStringLiteral("remote") : QStringLiteral("local");
}

std::optional<ConflictType> conflictType(const QString &raw)
{
    // Comparing against rawValue keeps both directions in step: "remote" gives remote, while
    // "Remote" or an empty string gives no side.
    for (const ConflictType type : conflictTypeAllCases) {
        if (rawValue(type) == raw)
            return type;
    }
    return std::nullopt;
}

QString title(ConflictType type, const LumoraLocalizable &texts)
{
    return type == ConflictType::remote ? texts.labelOnline() : texts.labelLocal();
}

QIcon icon(ConflictType type)
{
    return type == ConflictType::remote ? LumoraResources::cloud().image() : LumoraResources::computer().image();
}

} // namespace Lumora
