/*
 * Maps an account description to and from JSON, with the name in Base64 and the ids as plain
 * numbers, and builds the domain account from it.
 */
#include "LumoraCore/ServerBridge/Jobs/DTOs/AccountInfo.h"

#include "LumoraCore/ServerBridge/XPC/DTOs/PropertyWrappers/Base64Codings.h"

namespace Lumora {

AccountInfo AccountInfo::decode(const JsonReader &json)
{
    // Filled by position: the three ids share a type, so a swapped pair would still compile.
    return {json.read<qint32>("userDbId"), json.read<qint32>("dbId"), json.read<qint32>("id"),
            json.read<Base64CodedString>("name")};
}

void AccountInfo::encode(JsonWriter &json) const
{
    json.write("userDbId", userDbId);
    json.write("dbId", dbId);
    json.write("id", id);
    json.write<Base64CodedString>("name", name);
}

Account makeAccount(const AccountInfo &info)
{
    return Account(info.dbId, info.userDbId, info.name, {}, info.id);
}

} // namespace Lumora
