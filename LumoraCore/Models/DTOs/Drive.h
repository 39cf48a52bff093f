#pragma once

#include "LumoraCore/Models/DTOs/DriveType.h"
#include "LumoraCore/Models/DTOs/HexColor.h"
#include "LumoraCore/Models/DTOs/Synchro.h"

#include "Platform/Collections/OrderedDictionary.h"

#include <optional>

namespace Lumora {

// A drive of an account that the user synchronises. Identified by its cloud driveId; only
// synchros changes after it is built.
struct Drive {
    qint32 driveDbId = 0;
    qint32 driveId = 0;
    qint32 accountDbId = 0;
    qint32 accountId = 0; // as its builder supplies it: today the owning account's dbId
    qint32 userDbId = 0;
    QString name;
    std::optional<HexColor> color;
    bool accessDenied = false;
    bool admin = false;
    bool locked = false;
    bool maintenance = false;
    bool notifications = false;
    Platform::OrderedDictionary<qint32, Synchro> synchros; // by Synchro::dbId

    qint32 id() const { return driveId; }
    DriveType type() const { return DriveType::full(driveDbId, accountDbId, synchros); }
    // The pair of the drive's root and a local folder: the first synchronisation without a
    // remote folder of its own; the others are advanced ones. None when the drive has none.
    const Synchro *mainSynchro() const;

    bool operator==(const Drive &) const = default;
};

size_t qHash(const Drive &drive, size_t seed = 0);

} // namespace Lumora
