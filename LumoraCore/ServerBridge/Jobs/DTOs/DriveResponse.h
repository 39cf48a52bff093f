#pragma once

#include "LumoraCore/Models/DTOs/Drive.h"
#include "LumoraCore/Models/DTOs/HexColor.h"
#include "LumoraCore/Models/DTOs/Synchro.h"
#include "LumoraCore/Utils/Json/JsonCoding.h"

#include "Platform/Collections/OrderedDictionary.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace Lumora {

// The engine's description of a synchronised drive, an element of the DRIVE_INFOLIST reply.
// The one body whose keys differ from its field names: the database id travels as "dbId" and
// the cloud id as "id".
struct DriveResponse {
    enum class CodingKey {
        driveDbId,
        driveId,
        accountDbId,
        color,
        name,
        accessDenied,
        admin,
        locked,
        maintenance,
        notifications
    };

    qint32 driveDbId = 0;
    qint32 driveId = 0;
    qint32 accountDbId = 0;
    HexColor color;
    QString name;
    bool accessDenied = false;
    bool admin = false;
    bool locked = false;
    bool maintenance = false;
    bool notifications = false;

    // The JSON key of a field.
    static const char *keyText(CodingKey key);
    // The field a JSON key names, by exact comparison; nothing for any other text.
    static std::optional<CodingKey> codingKey(QStringView text);

    // The domain drive, mapped as for the drive signal: accountId and userDbId come from the
    // caller (the owning account and user in the cache), the colour is always present.
    Drive asDrive(qint32 accountId, qint32 userDbId,
                  const Platform::OrderedDictionary<qint32, Synchro> &synchros) const;

    static DriveResponse decode(const JsonReader &json);
    void encode(JsonWriter &json) const;
};

// Reply body of DRIVE_INFOLIST: every drive of every account, in the engine's order.
struct DriveInfoListResponse {
    QList<DriveResponse> driveInfoList;

    static DriveInfoListResponse decode(const JsonReader &json)
    {
        return {json.read<ListOf<DriveResponse>>("driveInfoList")};
    }
    void encode(JsonWriter &json) const { json.write<ListOf<DriveResponse>>("driveInfoList", driveInfoList); }
};

} // namespace Lumora
