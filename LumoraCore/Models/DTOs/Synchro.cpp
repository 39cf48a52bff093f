/*
 * Keeps a synchronisation's list of recent file activity merged, sorted and bounded, and hashes
 * the whole synchronisation. A status update either replaces the entry with its operationId or
 * adds one.
 */
#include "LumoraCore/Models/DTOs/Synchro.h"

#include "Platform/Collections/Hashing.h"

namespace Lumora {

namespace {

const LMC::SyncFileStatus kIdle{5};
const LMC::SyncFileStatus kInProgress{6};

} // namespace

void Synchro::addOrUpdateSynchNode(const SynchroNode &node)
{
    // An idle update leaves an entry already stored under that operationId untouched.
    if (node.status == kIdle)
        return;
    const SynchroNode *existing = std::as_const(synchNodes).find(node.operationId);
    if (existing && node.isOutdated(*existing))
        return;
    synchNodes.set(node.operationId, existing ? existing->updating(node) : node);
    // Sorting must come before trimming, which cuts from the end. With 100 entries stored, a new
    // one older than all of them is itself removed.
    synchNodes.sortValues([](const SynchroNode &a, const SynchroNode &b) { return a.date > b.date; });
    // The earliest dates are last; among equal dates, the ones stored last.
    while (qsizetype(synchNodes.size()) > kMaxSynchNodes)
        synchNodes.remove(synchNodes.at(synchNodes.size() - 1).first);
}

void Synchro::removeSyncingActivities()
{
    // Entries with any other status stay, in progress being the only one dropped.
    synchNodes.removeIf([](qint32, const SynchroNode &node) { return node.status == kInProgress; });
}

size_t qHash(const Synchro &synchro, size_t seed)
{
    return Platform::Hasher(seed)
        .add(synchro.dbId)
        .add(synchro.driveDbId)
        .add(synchro.localPath)
        .add(synchro.targetPath)
        .add(synchro.targetNodeId)
        .add(synchro.supportVfs)
        .add(synchro.virtualFileMode)
        .add(synchro.progress)
        .add(synchro.synchNodes)
        .add(synchro.errors)
        .add(synchro.latestError)
        .value();
}

} // namespace Lumora
