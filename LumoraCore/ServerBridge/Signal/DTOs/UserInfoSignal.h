#pragma once

#include "LumoraCore/Models/DTOs/User.h"
#include "LumoraCore/Utils/Json/JsonCoding.h"

#include <QByteArray>
#include <QString>

namespace Lumora {

// The engine's description of a user inside a user signal.
struct UserInfoMetadata {
    qint32 dbId = 0;
    qint32 userId = 0;
    QString name;
    QString firstName;
    QString email;
    QByteArray avatar; // encoded image bytes; empty when the user has none
    bool isConnected = false;
    bool isStaff = false;

    static UserInfoMetadata decode(const JsonReader &json);
    void encode(JsonWriter &json) const;
};

// The user a signal describes, without accounts or available drives: those arrive by their own
// requests and signals. The avatar is always present, also when it holds no bytes.
User makeUser(const UserInfoMetadata &userInfoMetadata);

// The reverse, as the mock engine sends it after a login: a missing avatar becomes zero bytes.
UserInfoMetadata asUserInfoMetadata(const User &user);

// Payload of USER_ADDED and USER_UPDATED.
struct UserInfoSignal {
    UserInfoMetadata userInfo;

    static UserInfoSignal decode(const JsonReader &json) { return {json.read<UserInfoMetadata>("userInfo")}; }
    void encode(JsonWriter &json) const { json.write("userInfo", userInfo); }
};

// Payload of USER_REMOVED.
struct UserRemoveSignal {
    qint32 userDbId = 0;

    static UserRemoveSignal decode(const JsonReader &json) { return {json.read<qint32>("userDbId")}; }
    void encode(JsonWriter &json) const { json.write("userDbId", userDbId); }
};

} // namespace Lumora
