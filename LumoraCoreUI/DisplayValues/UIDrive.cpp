/*
 * Builds the display copy of a drive from the core's record and hashes it over the five fields
 * equality compares.
 */
#include "LumoraCoreUI/DisplayValues/UIDrive.h"

#include "Platform/Collections/Hashing.h"

namespace Lumora {

// An absent colour in the record stays absent here.
UIDrive::UIDrive(const Drive &drive)
    : UIDrive(drive.driveDbId, drive.driveId, drive.name, drive.admin, uiHexColor(drive.color))
{
}

size_t qHash(const UIDrive &drive, size_t seed)
{
    return Platform::Hasher(seed)
        .add(drive.dbId)
        .add(drive.driveId)
        .add(drive.name)
        .add(drive.isAdmin)
        .add(drive.hexColor)
        .value();
}

} // namespace Lumora
