#include "LumoraCore/ServerBridge/Signal/DTOs/DriveInfoSignal.h"

#include "LumoraCore/ServerBridge/XPC/DTOs/PropertyWrappers/Base64Codings.h"

namespace Lumora {

Drive DriveInfoSignalMetadata::asDrive(qint32 accountId, qint32 userDbId,
                                       const Platform::OrderedDictionary<qint32, Synchro> &synchros) const
{
    Drive drive;
    drive.driveDbId = dbId;
    drive.driveId = id;
    drive.accountDbId = accountDbId;
    drive.accountId = accountId;
    drive.userDbId = userDbId;
    drive.name = name;
    drive.color = color;
    drive.accessDenied = accessDenied;
    drive.admin = admin;
    drive.locked = locked;
    drive.maintenance = maintenance;
    drive.notifications = notifications;
    drive.synchros = synchros;
    return drive;
}

DriveInfoSignalMetadata DriveInfoSignalMetadata::decode(const JsonReader &json)
{
    return {json.read<qint32>("dbId"),
            json.read<qint32>("id"),
            json.read<qint32>("accountDbId"),
            json.read<Base64CodedString>("name"),
            json.read<Base64CodedColor>("color"),
            json.read<bool>("notifications"),
            json.read<bool>("admin"),
            json.read<bool>("maintenance"),
            json.read<bool>("locked"),
            json.read<bool>("accessDenied")};
}

void DriveInfoSignalMetadata::encode(JsonWriter &json) const
{
    json.write("dbId", dbId);
    json.write("id", id);
    json.write("accountDbId", accountDbId);
    json.write<Base64CodedString>("name", name);
    json.write<Base64CodedColor>("color", color);
    json.write("notifications", notifications);
    json.write("admin", admin);
    json.write("maintenance", maintenance);
    json.write("locked", locked);
    json.write("accessDenied", accessDenied);
}

} // namespace Lumora
