#pragma once

#include "LumoraCore/Models/DTOs/Account.h"
#include "LumoraCore/Models/DTOs/Drive.h"
#include "LumoraCore/Models/DTOs/User.h"

namespace Lumora {

// A synchronised drive with full copies of the account and user holding it. Only the core
// builds it.
struct DriveContext {
    Drive drive;
    Account account;
    User user;

    bool operator==(const DriveContext &) const = default;
};

} // namespace Lumora
