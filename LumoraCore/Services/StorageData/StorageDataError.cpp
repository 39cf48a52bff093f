/*
 * Turns a storage failure into its enumerator's name as text; a value outside the enumeration
 * falls through to its number, as in "StorageDataError(7)".
 */
#include "LumoraCore/Services/StorageData/StorageDataError.h"

namespace Lumora {

QString description(StorageDataError error)
{
    switch (error) {
    case StorageDataError::cannotGetSynchroInfo:
        return QStringLiteral("cannotGetSynchroInfo");
    case StorageDataError::cannotGetVolumeInfo:
        return QStringLiteral("cannotGetVolumeInfo");
    }
    return QStringLiteral("StorageDataError(%1)").arg(static_cast<int>(error));
}

} // namespace Lumora
