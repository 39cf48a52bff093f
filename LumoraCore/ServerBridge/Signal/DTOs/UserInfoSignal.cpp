/*
 * Reads and writes the user description carried by a signal and converts it to and from the cached
 * User. Towards User it goes through UserInfoResponse, so signal and user list share one mapping;
 * the way back copies the members directly.
 */
#include "LumoraCore/ServerBridge/Signal/DTOs/UserInfoSignal.h"

#include "LumoraCore/ServerBridge/Jobs/DTOs/UserInfoResponse.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/PropertyWrappers/Base64Codings.h"

namespace Lumora {

UserInfoMetadata UserInfoMetadata::decode(const JsonReader &json)
{
    // Positional: name, firstName and email are all strings, so their order here must follow the
    // declaration.
    return {json.read<qint32>("dbId"),
            json.read<qint32>("userId"),
            json.read<Base64CodedString>("name"),
            json.read<Base64CodedString>("firstName"),
            json.read<Base64CodedString>("email"),
            json.read<Base64CodedData>("avatar"),
            json.read<bool>("isConnected"),
            json.read<bool>("isStaff")};
}

void UserInfoMetadata::encode(JsonWriter &json) const
{
    json.write("dbId", dbId);
    json.write("userId", userId);
    json.write<Base64CodedString>("name", name);
    json.write<Base64CodedString>("firstName", firstName);
    json.write<Base64CodedString>("email", email);
    json.write<Base64CodedData>("avatar", avatar);
    json.write("isConnected", isConnected);
    json.write("isStaff", isStaff);
}

// Set by name, since UserInfoResponse takes email before name while the metadata has it after
// firstName.
User makeUser(const UserInfoMetadata &metadata)
{
    // The same user as one of the user list.
    const UserInfoResponse asListed{.dbId = metadata.dbId,
                                    .userId = metadata.userId,
                                    .email = metadata.email,
                                    .name = metadata.name,
                                    .firstName = metadata.firstName,
                                    .avatar = metadata.avatar,
                                    .isConnected = metadata.isConnected,
                                    .isStaff = metadata.isStaff};
    return asListed.userCache();
}

// Not an exact inverse of makeUser: a user with no avatar becomes one with an empty array, and
// makeUser then returns an avatar that is present but holds zero bytes.
UserInfoMetadata asUserInfoMetadata(const User &user)
{
    return {user.dbId,        user.userId, user.name, user.firstName, user.email, user.avatar.value_or(QByteArray()),
            user.isConnected, user.isStaff};
}

} // namespace Lumora
