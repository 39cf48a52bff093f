#pragma once

#include "LumoraCore/Models/DTOs/Account.h"
#include "LumoraCore/Models/DTOs/Drive.h"
#include "LumoraCore/Models/DTOs/Synchro.h"
#include "LumoraCore/Models/DTOs/SynchroNode.h"
#include "LumoraCore/Models/DTOs/User.h"

namespace Lumora {

// One file activity with full copies of the synchronisation, drive, account and user holding it,
// all taken from the same users tree. Only the core builds it.
struct SynchroNodeContext {
    SynchroNode node;
    Synchro synchro;
    Drive drive;
    Account account;
    User user;

    bool operator==(const SynchroNodeContext &) const = default;
};

} // namespace Lumora
