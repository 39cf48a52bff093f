#pragma once

#include "LumoraCore/Models/DTOs/User.h"
#include "LumoraCore/Utils/Json/JsonCoding.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace Lumora {

// The engine's description of one user, an element of the USER_INFOLIST reply.
struct UserInfoResponse {
    qint32 dbId = 0;
    qint32 userId = 0;
    QString email;
    QString name;
    QString firstName;
    QByteArray avatar; // raw image bytes; may be empty
    bool isConnected = false;
    bool isStaff = false;

    // The user without accounts or available drives (those come by their own requests); the
    // avatar is always present, also when empty.
    User userCache() const;

    static UserInfoResponse decode(const JsonReader &json);
    void encode(JsonWriter &json) const;
};

// Reply body of USER_INFOLIST, in the engine's order.
struct UserInfoListResponse {
    QList<UserInfoResponse> userInfoList;

    static UserInfoListResponse decode(const JsonReader &json)
    {
        return {json.read<ListOf<UserInfoResponse>>("userInfoList")};
    }
    void encode(JsonWriter &json) const { json.write<ListOf<UserInfoResponse>>("userInfoList", userInfoList); }
};

} // namespace Lumora
