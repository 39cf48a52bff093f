/*
 * Moves an error record between its JSON form and memory, and from there into the domain type.
 * Decoding fills the struct by position and encoding writes it by member name, so the two must
 * agree on keys and codings for a record to survive a round trip. The final step copies the
 * decoded record into an ErrorInfo, again by position.
 */
#include "LumoraCore/ServerBridge/Jobs/DTOs/ErrorInfoMetadata.h"

#include "LumoraCore/ServerBridge/XPC/DTOs/PropertyWrappers/Base64Codings.h"

namespace Lumora {

ErrorInfoMetadata ErrorInfoMetadata::decode(const JsonReader &json)
{
    // The seventeen values fill the members in declaration order. Neighbours of one type, such as
    // dbId and syncDbId or localNodeId and remoteNodeId, would swap silently if either order
    // changed, and a member added at the end but not read here would just keep its default.
    return {json.read<qint32>("dbId"),
            json.read<qint32>("syncDbId"),
            json.read<double>("time"),
            json.read<LMC::ErrorLevel>("level"),
            json.read<Base64CodedString>("functionName"),
            json.read<Base64CodedString>("workerName"),
            json.read<LMC::ExitCode>("exitCode"),
            json.read<LMC::ExitCause>("exitCause"),
            json.read<Base64CodedString>("localNodeId"),
            json.read<Base64CodedString>("remoteNodeId"),
            json.read<LMC::NodeType>("nodeType"),
            json.read<Base64CodedString>("path"),
            json.read<LMC::ConflictType>("conflictType"),
            json.read<LMC::CancelType>("cancelType"),
            json.read<LMC::InconsistencyType>("inconsistencyType"),
            json.read<Base64CodedString>("destinationPath"),
            json.read<bool>("autoResolved")};
}

void ErrorInfoMetadata::encode(JsonWriter &json) const
{
    json.write("dbId", dbId);
    json.write("syncDbId", syncDbId);
    json.write("time", time);
    json.write("level", level);
    // Each text names the same Base64 coding that decode uses for its key.
    json.write<Base64CodedString>("functionName", functionName);
    json.write<Base64CodedString>("workerName", workerName);
    json.write("exitCode", exitCode);
    json.write("exitCause", exitCause);
    json.write<Base64CodedString>("localNodeId", localNodeId);
    json.write<Base64CodedString>("remoteNodeId", remoteNodeId);
    json.write("nodeType", nodeType);
    json.write<Base64CodedString>("path", path);
    json.write("conflictType", conflictType);
    json.write("cancelType", cancelType);
    json.write("inconsistencyType", inconsistencyType);
    json.write<Base64CodedString>("destinationPath", destinationPath);
    json.write("autoResolved", autoResolved);
}

ErrorInfo makeErrorInfo(const ErrorInfoMetadata &record)
{
    // Positional again, so this list must follow the member order of ErrorInfo, not only that of
    // the record.
    return {record.dbId,
            record.syncDbId,
            record.time,
            record.level,
            record.functionName,
            record.workerName,
            record.exitCode,
            record.exitCause,
            record.localNodeId,
            record.remoteNodeId,
            record.nodeType,
            record.path,
            record.conflictType,
            record.cancelType,
            record.inconsistencyType,
            record.destinationPath,
            record.autoResolved};
}

} // namespace Lumora
