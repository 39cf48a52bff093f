/*
 * Copies a core drive offer into its display form and hashes it over the five fields that equality
 * compares.
 */
#include "LumoraCoreUI/DisplayValues/UIAvailableDrive.h"

#include "Platform/Collections/Hashing.h"

namespace Lumora {

UIAvailableDrive::UIAvailableDrive(const AvailableDrive &availableDrive)
    : UIAvailableDrive(availableDrive.driveId, availableDrive.userDbId, availableDrive.accountName, availableDrive.name,
                       uiHexColor(availableDrive.color))
{
}

// A field added here must also take part in equality, or equal drives could hash differently.
size_t qHash(const UIAvailableDrive &drive, size_t seed)
{
    return Platform::Hasher(seed)
        .add(drive.driveId)
        .add(drive.userDbId)
        .add(drive.accountName)
        .add(drive.name)
        .add(drive.hexColor)
        .value();
}

} // namespace Lumora
