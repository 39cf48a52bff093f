#pragma once

#include "LumoraCore/Models/DTOs/SynchroNode.h"
#include "LumoraCoreUI/DisplayValues/FileTypeRepresentation/FileTypeRepresentation.h"
#include "LumoraCoreUI/DisplayValues/Synchro/UINodeType.h"
#include "LumoraCoreUI/DisplayValues/Synchro/UISynchroDirection.h"
#include "LumoraCoreUI/DisplayValues/Synchro/UISynchroFileInstruction.h"
#include "LumoraCoreUI/DisplayValues/Synchro/UISynchroFileStatus.h"

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <optional>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

// The display copy of one file activity of a synchronisation. Identified by the engine's
// activity id; two copies of one activity at different moments are unequal.
struct UISynchroNode {
    qint32 id = 0;
    QString remoteID;
    QUrl path;
    std::optional<QUrl> updatedPath;
    std::optional<UINodeType> type;
    std::optional<UISynchroDirection> direction;
    std::optional<UISynchroFileStatus> status;
    std::optional<UISynchroFileInstruction> instruction;
    qint64 size = 0;
    std::optional<qint64> progress;
    QDateTime syncDate;

    UISynchroNode() = default;
    // A negative progress is stored as absent, anything above 100 as 100.
    UISynchroNode(qint32 id, QString remoteID, std::optional<UINodeType> type, QUrl path,
                  std::optional<QUrl> updatedPath, std::optional<UISynchroDirection> direction,
                  std::optional<UISynchroFileStatus> status, std::optional<UISynchroFileInstruction> instruction,
                  qint64 size, qint64 progress, QDateTime syncDate);
    // Engine values outside the display tables are reported, in the order instruction, node type,
    // direction, status, and left absent. A move within one folder becomes a rename.
    explicit UISynchroNode(const SynchroNode &synchroNode, QuorvantixDI::SimpleResolvable &container);

    // Where the item is now: its new path when it has one.
    QUrl relevantPath() const { return updatedPath.value_or(path); }
    QUrl parentFolder() const;
    // Folders by their type; files and items of no known type by the extension of relevantPath.
    FileTypeRepresentation fileTypeRepresentation() const;

    bool operator==(const UISynchroNode &) const = default;
};

inline size_t qHash(const UISynchroNode &node, size_t seed = 0) noexcept
{
    return ::qHash(node.id, seed);
}

} // namespace Lumora
