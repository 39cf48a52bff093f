/*
 * Reads and writes the drive description carried by a signal and turns it into the cache's Drive.
 * The conversion goes through DriveResponse, so signal and drive list share one mapping. Name and
 * colour travel in Base64 form, the remaining values as plain JSON.
 */
#include "LumoraCore/ServerBridge/Signal/DTOs/DriveInfoSignal.h"

#include "LumoraCore/ServerBridge/Jobs/DTOs/DriveResponse.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/PropertyWrappers/Base64Codings.h"

namespace Lumora {

// Two account values are in play: accountDbId comes from the signal and fills the DriveResponse,
// while accountId is the caller's and goes straight to the final conversion.
// addOrUpdateDriveSignal passes the account's dbId for it.
Drive DriveInfoSignalMetadata::asDrive(qint32 accountId, qint32 userDbId,
                                       const Platform::OrderedDictionary<qint32, Synchro> &synchros) const
{
    // The same mapping as a drive of the drive list: flags by name, whatever their order here.
    const DriveResponse asListed{.driveDbId = dbId,
                                 .driveId = id,
                                 .accountDbId = accountDbId,
                                 .color = color,
                                 .name = name,
                                 .accessDenied = accessDenied,
                                 .admin = admin,
                                 .locked = locked,
                                 .maintenance = maintenance,
                                 .notifications = notifications};
    return asListed.asDrive(accountId, userDbId, synchros);
}

DriveInfoSignalMetadata DriveInfoSignalMetadata::decode(const JsonReader &json)
{
    // Values are matched to members by position, so this order must follow the struct's
    // declaration. The five flags at the end are all bool: swapping two of them would still
    // compile.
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
    // The wrapper type must be the one decode reads with, here and for the colour, or the value
    // would not survive a round trip.
    json.write<Base64CodedString>("name", name);
    json.write<Base64CodedColor>("color", color);
    json.write("notifications", notifications);
    json.write("admin", admin);
    json.write("maintenance", maintenance);
    json.write("locked", locked);
    json.write("accessDenied", accessDenied);
}

} // namespace Lumora
