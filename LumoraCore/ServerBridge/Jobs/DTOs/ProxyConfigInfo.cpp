#include "LumoraCore/ServerBridge/Jobs/DTOs/ProxyConfigInfo.h"

#include "LumoraCore/ServerBridge/XPC/DTOs/PropertyWrappers/Base64Codings.h"

namespace Lumora {

ProxyConfigInfo ProxyConfigInfo::decode(const JsonReader &json)
{
    return {json.read<LMC::ProxyType>("type"),
            json.read<Base64CodedString>("hostName"),
            json.read<qint32>("port"),
            json.read<bool>("needsAuth"),
            json.read<Base64CodedString>("user"),
            json.read<Base64CodedString>("pwd")};
}

void ProxyConfigInfo::encode(JsonWriter &json) const
{
    json.write("type", type);
    json.write<Base64CodedString>("hostName", hostName);
    json.write("port", port);
    json.write("needsAuth", needsAuth);
    json.write<Base64CodedString>("user", user);
    json.writeSecret<Base64CodedString>("pwd", pwd);
}

} // namespace Lumora
