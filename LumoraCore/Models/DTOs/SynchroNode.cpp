#include "LumoraCore/Models/DTOs/SynchroNode.h"

#include "Platform/Collections/Hashing.h"

namespace Lumora {

namespace {

bool isUnsettled(LMC::SyncFileStatus status)
{
    return status == LMC::SyncFileStatus{0} || status == LMC::SyncFileStatus{6};
}

QDateTime dateFromSeconds(double seconds)
{
    return QDateTime::fromMSecsSinceEpoch(qRound64(seconds * 1000.0), Qt::UTC);
}

} // namespace

SynchroNode SynchroNode::updating(const SynchroNode &other) const
{
    SynchroNode merged = other;
    merged.date = date;
    return merged;
}

bool SynchroNode::isOutdated(const SynchroNode &existing) const
{
    if (!isUnsettled(existing.status))
        return isUnsettled(status);
    return progress < existing.progress;
}

SynchroNode SynchroNode::decode(const JsonReader &json)
{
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
            dateFromSeconds(json.read<double>("date")),
            json.read<qint64>("size"),
            json.read<qint32>("progress"),
            json.read<QString>("error")};
}

void SynchroNode::encode(JsonWriter &json) const
{
    json.write("operationId", operationId);
    json.write("type", type);
    json.write("path", path);
    json.write("newPath", newPath);
    json.write("localNodeId", localNodeId);
    json.write("remoteNodeId", remoteNodeId);
    json.write("direction", direction);
    json.write("instruction", instruction);
    json.write("status", status);
    json.write("conflict", conflict);
    json.write("inconsistency", inconsistency);
    json.write("cancelType", cancelType);
    json.write("date", double(date.toMSecsSinceEpoch()) / 1000.0);
    json.write("size", size);
    json.write("progress", progress);
    json.write("error", error);
}

size_t qHash(const SynchroNode &node, size_t seed)
{
    return Platform::Hasher(seed)
        .add(node.operationId)
        .add(node.type)
        .add(node.path)
        .add(node.newPath)
        .add(node.localNodeId)
        .add(node.remoteNodeId)
        .add(node.direction)
        .add(node.instruction)
        .add(node.status)
        .add(node.conflict)
        .add(node.inconsistency)
        .add(node.cancelType)
        .add(node.date)
        .add(node.size)
        .add(node.progress)
        .add(node.error)
        .value();
}

} // namespace Lumora
