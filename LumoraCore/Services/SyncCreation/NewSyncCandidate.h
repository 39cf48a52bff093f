#pragma once

#include "LumoraCore/Services/SyncCreation/SyncOrigin.h"
#include "LumoraCore/Services/SyncCreation/SyncRemoteFolder.h"

#include <QStringList>
#include <QUrl>

#include <optional>

namespace Lumora {

// What the user chose for a new synchronisation.
struct NewSyncCandidate {
    SyncOrigin origin;
    SyncRemoteFolder remoteFolder;
    // None asks for the default folder of the drive.
    std::optional<QUrl> localFolder;
    // Remote node ids of the folders left out, passed to the engine unchanged.
    QStringList blackList;
    // The user asks for on-demand files; the volume may still refuse them.
    bool useNimbra = false;
};

} // namespace Lumora
