#pragma once

#include "LumoraCore/Models/DTOs/Drive.h"
#include "LumoraCore/Models/DTOs/HexColor.h"
#include "LumoraCore/Utils/Json/JsonCoding.h"

#include "Platform/Collections/OrderedDictionary.h"

namespace Lumora {

// The engine's description of a synchronised drive inside a drive signal: "dbId" is its
// database id, "id" its cloud id.
struct DriveInfoSignalMetadata {
    qint32 dbId = 0;
    qint32 id = 0;
    qint32 accountDbId = 0;
    QString name;
    HexColor color;
    bool notifications = false;
    bool admin = false;
    bool maintenance = false;
    bool locked = false;
    bool accessDenied = false;

    // The drive in its account, with the account's id and the user's dbId supplied by the
    // caller and the synchronisations the drive already had. The colour is always present.
    Drive asDrive(qint32 accountId, qint32 userDbId,
                  const Platform::OrderedDictionary<qint32, Synchro> &synchros) const;

    static DriveInfoSignalMetadata decode(const JsonReader &json);
    void encode(JsonWriter &json) const;
};

// Payload of DRIVE_ADDED and DRIVE_UPDATED.
struct DriveInfoSignal {
    DriveInfoSignalMetadata driveInfo;

    static DriveInfoSignal decode(const JsonReader &json) { return {json.read<DriveInfoSignalMetadata>("driveInfo")}; }
    void encode(JsonWriter &json) const { json.write("driveInfo", driveInfo); }
};

// Payload of DRIVE_REMOVED.
struct DriveRemoveSignal {
    qint32 driveDbId = 0;

    static DriveRemoveSignal decode(const JsonReader &json) { return {json.read<qint32>("driveDbId")}; }
    void encode(JsonWriter &json) const { json.write("driveDbId", driveDbId); }
};

} // namespace Lumora
