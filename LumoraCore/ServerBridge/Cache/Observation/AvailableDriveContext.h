#pragma once

#include "LumoraCore/Models/DTOs/AvailableDrive.h"
#include "LumoraCore/Models/DTOs/User.h"

namespace Lumora {

// A drive a user may still synchronise, with a full copy of that user. Only the core builds it.
struct AvailableDriveContext {
    AvailableDrive availableDrive;
    User user;

    bool operator==(const AvailableDriveContext &) const = default;
};

} // namespace Lumora
