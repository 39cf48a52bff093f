#include "LumoraCore/ServerBridge/Jobs/DTOs/SearchResponse.h"

#include "LumoraCore/ServerBridge/XPC/DTOs/PropertyWrappers/Base64Codings.h"

namespace Lumora {

SearchResponse SearchResponse::decode(const JsonReader &json)
{
    return {json.read<Base64CodedString>("id"),    json.read<Base64CodedString>("name"),
            json.read<LMC::NodeType>("type"),      json.read<Base64CodedString>("path"),
            json.read<qint64>("modifiedTime"),     json.read<qint64>("size"),
            json.read<bool>("isAvailableLocally"), json.read<bool>("isHydrated")};
}

void SearchResponse::encode(JsonWriter &json) const
{
    json.write<Base64CodedString>("id", id);
    json.write<Base64CodedString>("name", name);
    json.write("type", type);
    json.write<Base64CodedString>("path", path);
    json.write("modifiedTime", modifiedTime);
    json.write("size", size);
    json.write("isAvailableLocally", isAvailableLocally);
    json.write("isHydrated", isHydrated);
}

SearchInfoList SearchInfoList::decode(const JsonReader &json)
{
    return {json.read<ListOf<SearchResponse>>("searchInfoList"), json.read<bool>("hasMore"),
            json.read<Base64CodedString>("cursor")};
}

void SearchInfoList::encode(JsonWriter &json) const
{
    json.write<ListOf<SearchResponse>>("searchInfoList", searchInfoList);
    json.write("hasMore", hasMore);
    json.write<Base64CodedString>("cursor", cursor);
}

} // namespace Lumora
