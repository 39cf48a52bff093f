/*
 * Codes excluded-application records and the table of fetching applications to and from JSON, and
 * turns decoded records into model values one at a time or as a list.
 */
#include "LumoraCore/ServerBridge/Jobs/DTOs/ExclusionAppInfoExchange.h"

#include "LumoraCore/ServerBridge/XPC/DTOs/PropertyWrappers/Base64Codings.h"

namespace Lumora {

ExclusionAppInfoExchange ExclusionAppInfoExchange::decode(const JsonReader &json)
{
    // Filled by position: appId and description are both texts, so exchanging them would still
    // compile.
    return {json.read<Base64CodedString>("appId"), json.read<Base64CodedString>("description"), json.read<bool>("def")};
}

void ExclusionAppInfoExchange::encode(JsonWriter &json) const
{
    json.write<Base64CodedString>("appId", appId);
    json.write<Base64CodedString>("description", description);
    json.write("def", def);
}

ExclusionAppInfo makeExclusionAppInfo(const ExclusionAppInfoExchange &response)
{
    return {response.appId, response.description, response.def};
}

QList<ExclusionAppInfo> makeExclusionAppInfos(const QList<ExclusionAppInfoExchange> &responses)
{
    QList<ExclusionAppInfo> infos;
    // One allocation serves the whole list, since each response yields exactly one entry; an empty
    // list gives an empty result.
    infos.reserve(responses.size());
    for (const ExclusionAppInfoExchange &response : responses)
        infos.append(makeExclusionAppInfo(response));
    return infos;
}

ExclusionAppGetFetchingAppListResponse ExclusionAppGetFetchingAppListResponse::decode(const JsonReader &json)
{
    // The same dictionary coding must be named in encode, or the table would not read back.
    return {json.read<Base64CodedStringDictionary>("applicationTable")};
}

void ExclusionAppGetFetchingAppListResponse::encode(JsonWriter &json) const
{
    json.write<Base64CodedStringDictionary>("applicationTable", applicationTable);
}

} // namespace Lumora
