#pragma once

#include "LumoraCore/Models/DTOs/SynchroNode.h"
#include "LumoraCore/Models/Engine/ConflictType.h"
#include "LumoraCore/Models/Engine/EngineEnumerations.h"
#include "LumoraCore/Models/Engine/NodeType.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/SignalMessage.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/EngineEnumerationCoding.h"
#include "LumoraCore/Utils/Json/JsonDocument.h"

#include "Platform/Async/Clock.h"

#include <QDateTime>
#include <QString>

namespace Lumora {

// One file operation of a synchronisation (an activity). Fifteen of its fields travel; the
// date does not: it is the moment the front end decoded the report, so the first report of an
// operation fixes its date. Decoding therefore takes the time from the caller's clock.
struct SyncFileItemInfo {
    qint32 operationId = 0;
    LMC::NodeType type = LMC::NodeType::Unknown;
    QString path;
    QString newPath;
    QString localNodeId;
    QString remoteNodeId;
    LMC::SyncDirection direction{};
    LMC::SyncFileInstruction instruction{};
    LMC::SyncFileStatus status{};
    LMC::ConflictType conflict = LMC::ConflictType::None;
    LMC::InconsistencyType inconsistency{};
    LMC::CancelType cancelType{};
    QDateTime date;
    qint64 size = 0;
    qint32 progress = 0;
    QString error;

    // All sixteen fields, the date as decoded.
    SynchroNode toSynchroFile() const;

    // `decodedAt` becomes the date before any key is read; a "date" member is ignored.
    static SyncFileItemInfo decode(const JsonReader &json, const QDateTime &decodedAt);
    // Writes the fifteen keys, never the date.
    void encode(JsonWriter &json) const;
};

// Payload of SYNC_COMPLETEDITEM.
struct SyncFileItemInfoSignal {
    qint32 syncDbId = 0;
    SyncFileItemInfo itemInfo;

    static SyncFileItemInfoSignal decode(const JsonReader &json, const QDateTime &decodedAt);
    void encode(JsonWriter &json) const;

    // The whole SYNC_COMPLETEDITEM envelope; the activity's date is clock.now() at this call.
    static SignalMessage<SyncFileItemInfoSignal> decodeSignal(const JsonDocument &document,
                                                              const Platform::Clock &clock);
};

} // namespace Lumora
