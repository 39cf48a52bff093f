/*
 * Carries an addable drive between its JSON form and the domain value; the two names and the
 * colour go through Base64 wrappers, the ids as plain numbers.
 */
#include "LumoraCore/ServerBridge/Jobs/DTOs/AvailableDriveResponse.h"

#include "LumoraCore/ServerBridge/XPC/DTOs/PropertyWrappers/Base64Codings.h"

namespace Lumora {

AvailableDrive AvailableDriveResponse::asAvailableDrive() const
{
    // The domain type takes the drive id first, whereas this struct starts with the account id;
    // both are integers, so the compiler would not catch a mix-up.
    return {driveId, accountId, accountName, userDbId, userId, name, color};
}

AvailableDriveResponse AvailableDriveResponse::decode(const JsonReader &json)
{
    // These reads must keep the order in which the struct declares its fields.
    return {json.read<qint32>("accountId"),      json.read<Base64CodedString>("accountName"),
            json.read<qint32>("driveId"),        json.read<qint32>("userDbId"),
            json.read<qint32>("userId"),         json.read<Base64CodedString>("name"),
            json.read<Base64CodedColor>("color")};
}

void AvailableDriveResponse::encode(JsonWriter &json) const
{
    json.write("accountId", accountId);
    json.write<Base64CodedString>("accountName", accountName);
    json.write("driveId", driveId);
    json.write("userDbId", userDbId);
    json.write("userId", userId);
    json.write<Base64CodedString>("name", name);
    json.write<Base64CodedColor>("color", color);
}

} // namespace Lumora
