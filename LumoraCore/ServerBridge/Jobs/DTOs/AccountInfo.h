#pragma once

#include "LumoraCore/Models/DTOs/Account.h"
#include "LumoraCore/Utils/Json/JsonCoding.h"

#include <QList>
#include <QString>

namespace Lumora {

// The engine's description of one account: an element of the ACCOUNT_INFOLIST reply and the
// payload of the account signals. "id" is the cloud identifier, "dbId" the engine's.
struct AccountInfo {
    qint32 userDbId = 0;
    qint32 dbId = 0;
    qint32 id = 0;
    QString name;

    static AccountInfo decode(const JsonReader &json);
    void encode(JsonWriter &json) const;
};

// Account.init(with:): the account without drives; they arrive by their own requests and
// signals.
Account makeAccount(const AccountInfo &info);

// Reply body of ACCOUNT_INFOLIST, in the engine's order.
struct AccountListResponse {
    QList<AccountInfo> accountInfoList;

    static AccountListResponse decode(const JsonReader &json)
    {
        return {json.read<ListOf<AccountInfo>>("accountInfoList")};
    }
    void encode(JsonWriter &json) const { json.write<ListOf<AccountInfo>>("accountInfoList", accountInfoList); }
};

} // namespace Lumora
