/*
 * Converts three domain records to and from plain JSON objects, one member per field. Each decode
 * builds its record in a single braced list, so JSON members are matched by key but fields by
 * position. Each encode opens an object and writes the same keys. The two halves of a pair have to
 * change together, because a key renamed in one alone no longer matches what the other produces or
 * expects. No state is kept between calls.
 */
#include "LumoraCore/ServerBridge/XPC/DTOs/DomainValueCodings.h"

#include "LumoraCore/Models/DTOs/SecondsSince1970.h"

namespace Lumora {

VersionInfo JsonCoding<VersionInfo>::decode(const JsonReader &json)
{
    // The values fill VersionInfo by position. Several neighbours are QStrings, so swapping two
    // lines would still compile and would put, say, the checksum in the download URL.
    return {json.read<LMC::DistributionChannel>("channel"),
            json.read<QString>("tag"),
            json.read<quint64>("buildVersion"),
            json.read<QString>("downloadUrl"),
            json.read<QString>("checksum"),
            json.read<QString>("minOsVersion"),
            json.read<QString>("minAppVersion")};
}

void JsonCoding<VersionInfo>::encode(JsonWriter &json, const VersionInfo &value)
{
    json.beginObject();
    json.write("channel", value.channel);
    json.write("tag", value.tag);
    json.write("buildVersion", value.buildVersion);
    json.write("downloadUrl", value.downloadUrl);
    json.write("checksum", value.checksum);
    json.write("minOsVersion", value.minOsVersion);
    json.write("minAppVersion", value.minAppVersion);
}

SynchroNode JsonCoding<SynchroNode>::decode(const JsonReader &json)
{
    // Same positional rule as for VersionInfo: keep this order in step with SynchroNode.
    // Enumeration values are not checked against the known names, so a "conflict" of 12 is kept as
    // that number.
    return {json.read<qint32>("operationId"),
            json.read<LMC::NodeType>("type"),
            json.read<QString>("path"),
            json.read<QString>("newPath"),
            json.read<QString>("localNodeId"),
            json.read<QString>("remoteNodeId"),
            json.read<LMC::SyncDirection>("direction"),
            json.read<LMC::SyncFileInstruction>("instruction"),
            json.read<LMC::SyncFileStatus>("status"),
            json.read<LMC::ConflictType>("conflict"),
            json.read<LMC::InconsistencyType>("inconsistency"),
            json.read<LMC::CancelType>("cancelType"),
            dateFromSecondsSince1970(json.read<double>("date")),
            json.read<qint64>("size"),
            json.read<qint32>("progress"),
            json.read<QString>("error")};
}

void JsonCoding<SynchroNode>::encode(JsonWriter &json, const SynchroNode &value)
{
    json.beginObject();
    json.write("operationId", value.operationId);
    json.write("type", value.type);
    json.write("path", value.path);
    json.write("newPath", value.newPath);
    json.write("localNodeId", value.localNodeId);
    json.write("remoteNodeId", value.remoteNodeId);
    json.write("direction", value.direction);
    json.write("instruction", value.instruction);
    json.write("status", value.status);
    json.write("conflict", value.conflict);
    json.write("inconsistency", value.inconsistency);
    json.write("cancelType", value.cancelType);
    // The conversion to double comes before the division so that milliseconds survive as a
    // fraction: 1500 ms is written as 1.5, where an integer division would give 1.
    json.write("date", double(value.date.toMSecsSinceEpoch()) / 1000.0);
    json.write("size", value.size);
    json.write("progress", value.progress);
    json.write("error", value.error);
}

ExclusionTemplateInfo JsonCoding<ExclusionTemplateInfo>::decode(const JsonReader &json)
{
    return {json.read<QString>("template"), json.read<bool>("warning"), json.read<bool>("default")};
}

void JsonCoding<ExclusionTemplateInfo>::encode(JsonWriter &json, const ExclusionTemplateInfo &value)
{
    json.beginObject();
    json.write("template", value.template_);
    json.write("warning", value.warning);
    json.write("default", value.default_);
}

} // namespace Lumora
