#pragma once

#include <QString>
#include <QStringList>

namespace Lumora {

// What a synchronisation is created from; the two creation bodies are built from it.
struct NewSyncMetadata {
    qint32 userDbId = 0;
    qint32 accountId = 0;
    qint32 driveId = 0;
    QString localFolderPath;
    QString serverFolderPath;
    QString serverFolderNodeId;
    bool nimbra = false;   // create it with on-demand files
    QStringList blackList; // node ids of the remote folders left out
};

} // namespace Lumora
