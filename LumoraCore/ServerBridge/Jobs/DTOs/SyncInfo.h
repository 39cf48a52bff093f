#pragma once

#include "LumoraCore/Models/DTOs/Synchro.h"
#include "LumoraCore/Models/Engine/EngineEnumerations.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/EngineEnumerationCoding.h"
#include "LumoraCore/Utils/Json/JsonCoding.h"

#include <QList>
#include <QString>

namespace Lumora {

// The engine's description of one synchronisation.
struct SyncInfo {
    qint32 dbId = 0;
    qint32 driveDbId = 0;
    QString localPath;
    bool supportVfs = false;
    QString targetNodeId;
    QString targetPath;
    LMC::VirtualFileMode virtualFileMode{};

    // The synchronisation with no progress, activity, errors or blocking condition yet.
    Synchro asSynchro() const;

    static SyncInfo decode(const JsonReader &json);
    void encode(JsonWriter &json) const;
};

// Reply body of SYNC_INFOLIST: every synchronisation the engine holds.
struct SyncInfoList {
    QList<SyncInfo> syncInfoList;

    static SyncInfoList decode(const JsonReader &json) { return {json.read<ListOf<SyncInfo>>("syncInfoList")}; }
    void encode(JsonWriter &json) const { json.write<ListOf<SyncInfo>>("syncInfoList", syncInfoList); }
};

// Reply body of SYNC_ADD and SYNC_ADD2: the synchronisation just created.
struct SyncInfoSingle {
    SyncInfo syncInfo;

    static SyncInfoSingle decode(const JsonReader &json) { return {json.read<SyncInfo>("syncInfo")}; }
    void encode(JsonWriter &json) const { json.write("syncInfo", syncInfo); }
};

} // namespace Lumora
