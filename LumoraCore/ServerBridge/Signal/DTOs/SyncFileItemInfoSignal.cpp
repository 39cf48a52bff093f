/*
 * Reads a file activity report, stamps it with the time of decoding and converts it to a
 * SynchroNode. The time is taken once in decodeSignal and handed down through the payload to the
 * item. Encoding leaves it out, so an item that is written and read again gets a new date.
 */
#include "LumoraCore/ServerBridge/Signal/DTOs/SyncFileItemInfoSignal.h"

#include "LumoraCore/ServerBridge/XPC/DTOs/PropertyWrappers/Base64Codings.h"

namespace Lumora {

SynchroNode SyncFileItemInfo::toSynchroFile() const
{
    // Matched by position to SynchroNode's members. Neighbours of one type, such as path and
    // newPath or localNodeId and remoteNodeId, can be swapped without a compile error.
    return {operationId, type,     path,          newPath,    localNodeId, remoteNodeId, direction, instruction,
            status,      conflict, inconsistency, cancelType, date,        size,         progress,  error};
}

SyncFileItemInfo SyncFileItemInfo::decode(const JsonReader &json, const QDateTime &decodedAt)
{
    // Filled by name rather than by position, so the order of the reads need not follow the
    // declaration, where the date sits between cancelType and size.
    SyncFileItemInfo item;
    item.date = decodedAt;
    item.operationId = json.read<qint32>("operationId");
    item.type = json.read<LMC::NodeType>("type");
    item.path = json.read<Base64CodedString>("path");
    item.newPath = json.read<Base64CodedString>("newPath");
    item.localNodeId = json.read<Base64CodedString>("localNodeId");
    item.remoteNodeId = json.read<Base64CodedString>("remoteNodeId");
    item.direction = json.read<LMC::SyncDirection>("direction");
    item.instruction = json.read<LMC::SyncFileInstruction>("instruction");
    item.status = json.read<LMC::SyncFileStatus>("status");
    item.conflict = json.read<LMC::ConflictType>("conflict");
    item.inconsistency = json.read<LMC::InconsistencyType>("inconsistency");
    item.cancelType = json.read<LMC::CancelType>("cancelType");
    // Read as 64 bits, unlike progress: a file size can exceed the 2,147,483,647 bytes that a
    // qint32 holds.
    item.size = json.read<qint64>("size");
    item.progress = json.read<qint32>("progress");
    item.error = json.read<Base64CodedString>("error");
    return item;
}

void SyncFileItemInfo::encode(JsonWriter &json) const
{
    json.write("operationId", operationId);
    json.write("type", type);
    json.write<Base64CodedString>("path", path);
    json.write<Base64CodedString>("newPath", newPath);
    json.write<Base64CodedString>("localNodeId", localNodeId);
    json.write<Base64CodedString>("remoteNodeId", remoteNodeId);
    json.write("direction", direction);
    json.write("instruction", instruction);
    json.write("status", status);
    json.write("conflict", conflict);
    json.write("inconsistency", inconsistency);
    json.write("cancelType", cancelType);
    json.write("size", size);
    json.write("progress", progress);
    json.write<Base64CodedString>("error", error);
}

SyncFileItemInfoSignal SyncFileItemInfoSignal::decode(const JsonReader &json, const QDateTime &decodedAt)
{
    // The item is decoded by a direct call instead of json.read, because its decode needs the time
    // as a second argument.
    return {json.read<qint32>("syncDbId"), SyncFileItemInfo::decode(json.member("itemInfo"), decodedAt)};
}

void SyncFileItemInfoSignal::encode(JsonWriter &json) const
{
    json.write("syncDbId", syncDbId);
    json.write("itemInfo", itemInfo);
}

SignalMessage<SyncFileItemInfoSignal> SyncFileItemInfoSignal::decodeSignal(const JsonDocument &document,
                                                                           const Platform::Clock &clock)
{
    const QDateTime decodedAt = clock.now();
    const JsonReader json(document.root());
    // The envelope is built here for the same reason: the time has to be passed on with the params
    // member.
    return {json.read<qint32>("id"), json.read<SignalNum>("num"), decode(json.member("params"), decodedAt)};
}

} // namespace Lumora
