#pragma once

#include "LumoraCore/Models/DTOs/DriveType.h"
#include "LumoraCore/Models/DTOs/HexColor.h"

#include <optional>

namespace Lumora {

// A drive the user may add a synchronisation for. Identified by its cloud driveId.
struct AvailableDrive {
    qint32 driveId = 0;
    qint32 accountId = 0; // the account's cloud identifier
    QString accountName;
    qint32 userDbId = 0;
    qint32 userId = 0;
    QString name;
    std::optional<HexColor> color;

    qint32 id() const { return driveId; }
    // Carries the user's cloud identifier, not userDbId.
    DriveType type() const { return DriveType::available(userId); }

    bool operator==(const AvailableDrive &) const = default;
};

size_t qHash(const AvailableDrive &drive, size_t seed = 0);

} // namespace Lumora
