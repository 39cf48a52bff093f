/*
 * Codes exclusion templates and the excluded-name query to and from JSON, and converts received
 * templates to model values. The received and sent records are separate types, but both pass
 * through one pair of function templates, so a key or coding changed there changes both directions
 * of traffic.
 */
#include "LumoraCore/ServerBridge/Jobs/DTOs/ExclusionTemplateInfoResponse.h"

#include "LumoraCore/ServerBridge/XPC/DTOs/PropertyWrappers/Base64Codings.h"

namespace Lumora {

namespace {

// The two template records share their keys and codings.
template <class Record>
Record decodeTemplate(const JsonReader &json)
{
    // Works by position for either record, so both structs must declare template_, warning and
    // default_ in this order. The last two are both bool: reordering them in one struct would
    // compile and swap their values.
    return {json.read<Base64CodedString>("template"), json.read<bool>("warning"), json.read<bool>("default")};
}

template <class Record>
void encodeTemplate(JsonWriter &json, const Record &record)
{
    // Members are taken by name here, so declaration order does not matter, unlike in
    // decodeTemplate.
    json.write<Base64CodedString>("template", record.template_);
    json.write("warning", record.warning);
    json.write("default", record.default_);
}

} // namespace

ExclusionTemplateInfoResponse ExclusionTemplateInfoResponse::decode(const JsonReader &json)
{
    // The record type has to be spelled out because it appears only in the return type and cannot
    // be deduced.
    return decodeTemplate<ExclusionTemplateInfoResponse>(json);
}

void ExclusionTemplateInfoResponse::encode(JsonWriter &json) const
{
    encodeTemplate(json, *this);
}

ExclusionTemplateInfoExchange ExclusionTemplateInfoExchange::decode(const JsonReader &json)
{
    return decodeTemplate<ExclusionTemplateInfoExchange>(json);
}

void ExclusionTemplateInfoExchange::encode(JsonWriter &json) const
{
    encodeTemplate(json, *this);
}

ExclusionTemplateInfo makeExclusionTemplateInfo(const ExclusionTemplateInfoResponse &response)
{
    return {response.template_, response.warning, response.default_};
}

QList<ExclusionTemplateInfo> makeExclusionTemplateInfos(const QList<ExclusionTemplateInfoResponse> &responses)
{
    QList<ExclusionTemplateInfo> infos;
    infos.reserve(responses.size());
    for (const ExclusionTemplateInfoResponse &response : responses)
        infos.append(makeExclusionTemplateInfo(response));
    return infos;
}

ExclusionTemplateGetExcludedQuery ExclusionTemplateGetExcludedQuery::decode(const JsonReader &json)
{
    return {json.read<Base64CodedString>("name")};
}

void ExclusionTemplateGetExcludedQuery::encode(JsonWriter &json) const
{
    json.write<Base64CodedString>("name", name);
}

} // namespace Lumora
