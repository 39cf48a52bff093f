#pragma once

#include "LumoraCore/Models/DTOs/DriveRepresentation.h"

namespace Lumora {

// Where the drive of a new synchronisation comes from: one the engine already stores (it has a
// database id), or one of a signed-in user that the engine does not store yet.
class SyncOrigin {
public:
    static SyncOrigin storedDrive(Drive drive) { return SyncOrigin(DriveRepresentation(std::move(drive))); }
    static SyncOrigin availableDrive(AvailableDrive drive) { return SyncOrigin(DriveRepresentation(std::move(drive))); }

    const DriveRepresentation &drive() const { return m_drive; }
    // The stored drive, none for an available one.
    const Drive *storedDrive() const { return m_drive.asDrive(); }
    const AvailableDrive *availableDrive() const { return m_drive.asAvailableDrive(); }

    bool operator==(const SyncOrigin &) const = default;

private:
    explicit SyncOrigin(DriveRepresentation drive) : m_drive(std::move(drive)) {}

    DriveRepresentation m_drive;
};

} // namespace Lumora
