#pragma once

#include "LumoraCore/Models/DTOs/Account.h"
#include "LumoraCore/Models/DTOs/Drive.h"
#include "LumoraCore/Models/DTOs/Synchro.h"
#include "LumoraCore/Models/DTOs/User.h"

namespace Lumora {

// One synchronisation with full copies of the drive, account and user that hold it.
struct SynchroContext {
    Synchro synchro;
    Drive drive;
    Account account;
    User user;

    bool operator==(const SynchroContext &) const = default;
};

} // namespace Lumora
