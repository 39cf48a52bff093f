/*
 * Decides how two reports of the same file operation combine. isOutdated() tells whether an
 * arriving item is older news than the stored one, and updating() builds the replacement from the
 * arriving one.
 */
#include "LumoraCore/Models/DTOs/SynchroNode.h"

#include "Platform/Collections/Hashing.h"

namespace Lumora {

namespace {

bool isUnsettled(LMC::SyncFileStatus status)
{
    return status == LMC::SyncFileStatus{0} || status == LMC::SyncFileStatus{6};
}

} // namespace

SynchroNode SynchroNode::updating(const SynchroNode &other) const
{
    // The date goes back in after the copy; otherwise each update would replace the moment of
    // first receipt.
    SynchroNode merged = other;
    merged.date = date;
    return merged;
}

bool SynchroNode::isOutdated(const SynchroNode &existing) const
{
    // Progress counts only while the stored item is at 0 or 6.
    if (!isUnsettled(existing.status))
        return isUnsettled(status);
    // Strictly less: against a stored 40, an arriving 30 is outdated but another 40 is not.
    return progress < existing.progress;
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
