#pragma once

#include "LumoraCore/Models/DTOs/Drive.h"
#include "LumoraCoreUI/DisplayValues/UIDriveRepresentation.h"

namespace Lumora {

// The display copy of a drive the user synchronises. Its identity is the drive's server id.
struct UIDrive {
    qint64 dbId = 0;
    qint64 driveId = 0;
    QString name;
    bool isAdmin = false;
    std::optional<UIHexColor> hexColor;

    UIDrive() = default;
    UIDrive(qint64 aDbId, qint64 aDriveId, QString aName, bool aIsAdmin, std::optional<UIHexColor> aHexColor)
        : dbId(aDbId), driveId(aDriveId), name(std::move(aName)), isAdmin(aIsAdmin), hexColor(std::move(aHexColor))
    {
    }
    explicit UIDrive(const Drive &drive);

    qint64 id() const { return driveId; }
    std::optional<QColor> nsColor() const { return driveColor(hexColor); }
    // The same colour, for the places that take it as a view colour.
    std::optional<QColor> color() const { return nsColor(); }

    bool operator==(const UIDrive &) const = default;
};

size_t qHash(const UIDrive &drive, size_t seed = 0);

static_assert(UIDriveRepresentation<UIDrive>);

} // namespace Lumora
