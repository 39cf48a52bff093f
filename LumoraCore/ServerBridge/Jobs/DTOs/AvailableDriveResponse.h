#pragma once

#include "LumoraCore/Models/DTOs/AvailableDrive.h"
#include "LumoraCore/Models/DTOs/HexColor.h"
#include "LumoraCore/Utils/Json/JsonCoding.h"

#include <QList>
#include <QString>

namespace Lumora {

// The engine's description of a drive the user may add; also sent back with DRIVE_UPDATE.
struct AvailableDriveResponse {
    qint32 accountId = 0; // the account's cloud identifier
    QString accountName;
    qint32 driveId = 0;
    qint32 userDbId = 0;
    qint32 userId = 0;
    QString name;
    HexColor color;

    // Field by field; the colour is always present.
    AvailableDrive asAvailableDrive() const;

    static AvailableDriveResponse decode(const JsonReader &json);
    void encode(JsonWriter &json) const;
};

// Request body of USER_AVAILABLEDRIVES: the user whose addable drives are asked for.
struct DriveListQuery {
    qint32 userDbId = 0;

    static DriveListQuery decode(const JsonReader &json) { return {json.read<qint32>("userDbId")}; }
    void encode(JsonWriter &json) const { json.write("userDbId", userDbId); }
};

// Reply body of USER_AVAILABLEDRIVES, in the engine's order.
struct DriveListResponse {
    QList<AvailableDriveResponse> driveAvailableInfoList;

    static DriveListResponse decode(const JsonReader &json)
    {
        return {json.read<ListOf<AvailableDriveResponse>>("driveAvailableInfoList")};
    }
    void encode(JsonWriter &json) const
    {
        json.write<ListOf<AvailableDriveResponse>>("driveAvailableInfoList", driveAvailableInfoList);
    }
};

// Request body of DRIVE_UPDATE: the drive description nested under "driveInfo".
struct DriveUpdateQuery {
    AvailableDriveResponse driveInfo;

    static DriveUpdateQuery decode(const JsonReader &json) { return {json.read<AvailableDriveResponse>("driveInfo")}; }
    void encode(JsonWriter &json) const { json.write("driveInfo", driveInfo); }
};

// Request body of DRIVE_DELETE.
struct DriveDeleteQuery {
    qint32 driveDbId = 0;

    static DriveDeleteQuery decode(const JsonReader &json) { return {json.read<qint32>("driveDbId")}; }
    void encode(JsonWriter &json) const { json.write("driveDbId", driveDbId); }
};

} // namespace Lumora
