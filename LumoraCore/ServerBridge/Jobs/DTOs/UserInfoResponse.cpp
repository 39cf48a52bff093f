#include "LumoraCore/ServerBridge/Jobs/DTOs/UserInfoResponse.h"

#include "LumoraCore/ServerBridge/XPC/DTOs/PropertyWrappers/Base64Codings.h"

namespace Lumora {

User UserInfoResponse::userCache() const
{
    User user;
    user.dbId = dbId;
    user.userId = userId;
    user.name = name;
    user.firstName = firstName;
    user.email = email;
    user.avatar = avatar;
    user.isConnected = isConnected;
    user.isStaff = isStaff;
    return user;
}

UserInfoResponse UserInfoResponse::decode(const JsonReader &json)
{
    return {json.read<qint32>("dbId"),
            json.read<qint32>("userId"),
            json.read<Base64CodedString>("email"),
            json.read<Base64CodedString>("name"),
            json.read<Base64CodedString>("firstName"),
            json.read<Base64CodedData>("avatar"),
            json.read<bool>("isConnected"),
            json.read<bool>("isStaff")};
}

void UserInfoResponse::encode(JsonWriter &json) const
{
    json.write("dbId", dbId);
    json.write("userId", userId);
    json.write<Base64CodedString>("email", email);
    json.write<Base64CodedString>("name", name);
    json.write<Base64CodedString>("firstName", firstName);
    json.write<Base64CodedData>("avatar", avatar);
    json.write("isConnected", isConnected);
    json.write("isStaff", isStaff);
}

} // namespace Lumora
