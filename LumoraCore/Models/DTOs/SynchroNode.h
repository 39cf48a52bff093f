#pragma once

#include "LumoraCore/Models/Engine/ConflictType.h"
#include "LumoraCore/Models/Engine/EngineEnumerations.h"
#include "LumoraCore/Models/Engine/NodeType.h"

#include <QDateTime>
#include <QString>

namespace Lumora {

// One item of file activity: a file or folder the engine is transferring, has transferred or
// failed to transfer. Status 6 means in progress, 5 idle, 0 not known yet; every other status
// is settled.
struct SynchroNode {
    qint32 operationId = 0;
    LMC::NodeType type = LMC::NodeType::Unknown;
    QString path;
    QString newPath;
    QString localNodeId;
    QString remoteNodeId;
    LMC::SyncDirection direction{};
    LMC::SyncFileInstruction instruction{};
    LMC::SyncFileStatus status{};
    LMC::ConflictType conflict = LMC::ConflictType::None;
    LMC::InconsistencyType inconsistency{};
    LMC::CancelType cancelType{};
    QDateTime date; // when the front end first received the item
    qint64 size = 0;
    qint32 progress = 0;
    QString error;

    qint32 id() const { return operationId; }

    // `other` with this item's date: an update never moves an item towards the front.
    SynchroNode updating(const SynchroNode &other) const;

    // Whether this item, received later, is older news than `existing`: a settled item never
    // goes back to 0 or 6, and an item in progress never goes back in progress.
    bool isOutdated(const SynchroNode &existing) const;

    // Keys are the field names; the date is written as seconds since 1970-01-01 UTC.
    bool operator==(const SynchroNode &) const = default;
};

size_t qHash(const SynchroNode &node, size_t seed = 0);

} // namespace Lumora
