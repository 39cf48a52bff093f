/*
 * Describes a drive offered for synchronisation in the shape the shared drive lists expect,
 * holding its colour as components and turning it into a QColor on request.
 */
#pragma once

#include "LumoraCore/Models/DTOs/AvailableDrive.h"
#include "LumoraCoreUI/DisplayValues/UIDriveRepresentation.h"

namespace Lumora {

// The display copy of a drive the user may choose for a new synchronisation.
struct UIAvailableDrive {
    qint64 driveId = 0;
    qint64 userDbId = 0;
    QString accountName;
    QString name;
    // Absent when the core gives no colour; nsColor and color are then absent too.
    std::optional<UIHexColor> hexColor;

    UIAvailableDrive() = default;
    UIAvailableDrive(qint64 aDriveId, qint64 aUserDbId, QString aAccountName, QString aName,
                     std::optional<UIHexColor> aHexColor)
        : driveId(aDriveId), userDbId(aUserDbId), accountName(std::move(aAccountName)), name(std::move(aName)),
          hexColor(std::move(aHexColor))
    {
    }
    explicit UIAvailableDrive(const AvailableDrive &availableDrive);

    // Values that differ only in userDbId share this id, yet compare unequal.
    qint64 id() const { return driveId; }
    std::optional<QColor> nsColor() const { return driveColor(hexColor); }
    std::optional<QColor> color() const { return nsColor(); }

    bool operator==(const UIAvailableDrive &) const = default;
};

size_t qHash(const UIAvailableDrive &drive, size_t seed = 0);

// Stops the build here if a member the concept needs changes type; it stands after qHash because
// the concept requires that too.
static_assert(UIDriveRepresentation<UIAvailableDrive>);

} // namespace Lumora
