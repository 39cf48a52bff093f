#pragma once

#include <QString>

namespace Lumora {

// Why a synchronisation has no figures. Kept in the storage dictionary, never thrown to callers.
enum class StorageDataError {
    cannotGetSynchroInfo, // the coherent cache holds no such synchronisation
    cannotGetVolumeInfo,  // its local folder is on no volume the system can name
};

QString description(StorageDataError error);

} // namespace Lumora
