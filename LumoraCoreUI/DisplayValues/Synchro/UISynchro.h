#pragma once

#include "LumoraCore/Models/DTOs/Synchro.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace Lumora {

// The display copy of one synchronisation: a local folder kept in step with a remote folder.
struct UISynchro {
    qint64 dbId = 0;
    qint64 driveDbId = 0;
    QUrl localPath;
    std::optional<QString> targetNodeId;
    bool supportsVirtualFileSystem = false;
    bool useVirtualFileSystem = false;

    UISynchro() = default;
    UISynchro(qint64 aDbId, qint64 aDriveDbId, QUrl aLocalPath, std::optional<QString> aTargetNodeId,
              bool aSupportsVirtualFileSystem, bool aUseVirtualFileSystem)
        : dbId(aDbId), driveDbId(aDriveDbId), localPath(std::move(aLocalPath)), targetNodeId(std::move(aTargetNodeId)),
          supportsVirtualFileSystem(aSupportsVirtualFileSystem), useVirtualFileSystem(aUseVirtualFileSystem)
    {
    }
    // The on-demand mode is in use exactly when the engine says so, whatever the folder supports.
    explicit UISynchro(const Synchro &synchro);

    qint64 id() const { return dbId; }

    bool operator==(const UISynchro &) const = default;
};

size_t qHash(const UISynchro &synchro, size_t seed = 0);

} // namespace Lumora
