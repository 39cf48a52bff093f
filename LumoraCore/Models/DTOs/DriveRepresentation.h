#pragma once

#include "LumoraCore/Models/DTOs/AvailableDrive.h"
#include "LumoraCore/Models/DTOs/Drive.h"

#include <variant>

namespace Lumora {

// A synchronised drive or an available drive, for code that treats both alike (the
// synchronisation set-up). Equal and hashed as the drive it holds.
class DriveRepresentation {
public:
    DriveRepresentation(Drive drive) : m_drive(std::move(drive)) {}
    DriveRepresentation(AvailableDrive drive) : m_drive(std::move(drive)) {}

    qint32 id() const { return driveId(); }
    qint32 driveId() const;
    qint32 accountId() const;
    qint32 userDbId() const;
    QString name() const;
    std::optional<HexColor> color() const;
    DriveType type() const;

    const Drive *asDrive() const & { return std::get_if<Drive>(&m_drive); }
    const AvailableDrive *asAvailableDrive() const & { return std::get_if<AvailableDrive>(&m_drive); }
    const Drive *asDrive() const && = delete;
    const AvailableDrive *asAvailableDrive() const && = delete;

    bool operator==(const DriveRepresentation &) const = default;

    friend size_t qHash(const DriveRepresentation &drive, size_t seed);

private:
    std::variant<Drive, AvailableDrive> m_drive;
};

size_t qHash(const DriveRepresentation &drive, size_t seed = 0);

} // namespace Lumora
