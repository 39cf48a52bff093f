/*
 * Formats an engine number as text when no log name exists.
 */
#include "LumoraCore/Models/Engine/EngineEnumeration.h"

namespace Lumora {

QString rawValueDescription(const char *typeName, qint32 rawValue)
{
    return QString::asprintf("%s(rawValue: %d)", typeName, rawValue);
}

} // namespace Lumora
