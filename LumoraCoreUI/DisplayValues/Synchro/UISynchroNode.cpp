/*
 * Builds the display copy of a file activity, either from ready display values or from an engine
 * record, and works out where the item lies. The constructor taking a record turns the two paths
 * into URLs first, because telling a rename from a move needs both, then converts the enumerations
 * through the container. Both constructors clamp progress in the same way, but only the one taking
 * a record looks for renames. The folder and file type are computed on each call from
 * relevantPath, so they follow the new path once there is one.
 */
#include "LumoraCoreUI/DisplayValues/Synchro/UISynchroNode.h"

#include "QuorvantixDI/SimpleResolver.h"

#include "Platform/Paths/FileUrl.h"

#include <algorithm>

namespace Lumora {

namespace {

constexpr qint64 kFullProgress = 100;

std::optional<qint64> clampedProgress(qint64 progress)
{
    // A negative value means nothing to show: -1 gives an absent value, while 0 stays 0 and 140
    // becomes 100.
    if (progress < 0)
        return std::nullopt;
    return std::min(progress, kFullProgress);
}

// The engine reports a rename as a move: a move that keeps the folder is a rename.
std::optional<UISynchroFileInstruction> withRename(std::optional<UISynchroFileInstruction> instruction,
                                                   const QUrl &path, const std::optional<QUrl> &updatedPath)
{
    // An absent instruction also compares unequal to move, so it is returned unchanged.
    if (instruction != UISynchroFileInstruction::move || !updatedPath)
        return instruction;
    // Only the parents are compared: /a/x.txt to /a/y.txt is a rename, /a/x.txt to /b/x.txt stays
    // a move.
    if (Platform::FileUrl::deletingLastPathComponent(path) ==
        Platform::FileUrl::deletingLastPathComponent(*updatedPath))
        return UISynchroFileInstruction::renamed;
    return instruction;
}

} // namespace

UISynchroNode::UISynchroNode(qint32 aId, QString aRemoteID, std::optional<UINodeType> aType, QUrl aPath,
                             std::optional<QUrl> aUpdatedPath, std::optional<UISynchroDirection> aDirection,
                             std::optional<UISynchroFileStatus> aStatus,
                             std::optional<UISynchroFileInstruction> aInstruction, qint64 aSize, qint64 aProgress,
                             QDateTime aSyncDate)
    : id(aId), remoteID(std::move(aRemoteID)), path(std::move(aPath)), updatedPath(std::move(aUpdatedPath)),
      type(aType), direction(aDirection), status(aStatus), instruction(aInstruction), size(aSize),
      progress(clampedProgress(aProgress)), syncDate(std::move(aSyncDate))
{
}

UISynchroNode::UISynchroNode(const SynchroNode &synchroNode, QuorvantixDI::SimpleResolvable &container)
{
    // Both paths must be set before the instruction, since withRename reads them.
    path = Platform::FileUrl::fromPath(synchroNode.path);
    // An empty new path leaves updatedPath absent, so relevantPath falls back to path.
    if (!synchroNode.newPath.isEmpty())
        updatedPath = Platform::FileUrl::fromPath(synchroNode.newPath);
    instruction = withRename(UISynchroFileInstruction::fromSyncFileInstruction(synchroNode.instruction, container),
                             path, updatedPath);
    id = synchroNode.operationId;
    remoteID = synchroNode.remoteNodeId;
    size = synchroNode.size;
    syncDate = synchroNode.date;
    // These three conversions follow the instruction in the order of reports that the header
    // promises.
    type = UINodeType::fromSynchroNodeType(synchroNode.type, container);
    direction = UISynchroDirection::fromSyncDirection(synchroNode.direction, container);
    status = UISynchroFileStatus::fromSyncFileStatus(synchroNode.status, container);
    progress = clampedProgress(synchroNode.progress);
}

QUrl UISynchroNode::parentFolder() const
{
    return Platform::FileUrl::deletingLastPathComponent(relevantPath());
}

FileTypeRepresentation UISynchroNode::fileTypeRepresentation() const
{
    // An absent type compares unequal to directory, so such items go on to the extension.
    if (type == UINodeType::directory)
        return FileTypeRepresentation::folder();
    return FileTypeRepresentation::fromFilenameExtension(Platform::FileUrl::pathExtension(relevantPath()));
}

} // namespace Lumora
