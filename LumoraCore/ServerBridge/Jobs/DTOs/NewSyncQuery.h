#pragma once

#include "LumoraCore/ServerBridge/Jobs/DTOs/NewSyncMetadata.h"
#include "LumoraCore/Utils/Json/JsonCoding.h"

#include <QString>
#include <QStringList>

namespace Lumora {

// Request body of SYNC_ADD: a synchronisation on a drive the engine does not hold yet, named
// by its user, account and drive.
struct NewSyncQuery {
    qint32 userDbId = 0;
    qint32 accountId = 0;
    qint32 driveId = 0;
    QString localFolderPath;
    QString serverFolderPath;
    QString serverFolderNodeId;
    bool nimbra = false;
    QStringList blackList;

    // The ids come from the arguments; the ids held in the metadata are not read.
    static NewSyncQuery make(qint32 userDbId, qint32 accountId, qint32 driveId, const NewSyncMetadata &metadata);

    static NewSyncQuery decode(const JsonReader &json);
    void encode(JsonWriter &json) const;
};

// Request body of SYNC_ADD2: a synchronisation on a drive the engine already holds.
struct NewSyncQueryAlternate {
    qint32 driveDbId = 0;
    QString localFolderPath;
    QString serverFolderPath;
    QString serverFolderNodeId;
    bool nimbra = false;
    QStringList blackList;

    static NewSyncQueryAlternate make(qint32 driveDbId, const NewSyncMetadata &metadata);

    static NewSyncQueryAlternate decode(const JsonReader &json);
    void encode(JsonWriter &json) const;
};

} // namespace Lumora
