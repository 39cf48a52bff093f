#pragma once

#include "LumoraCore/Models/DTOs/Account.h"
#include "LumoraCore/Models/DTOs/Drive.h"
#include "LumoraCore/Models/DTOs/Synchro.h"
#include "LumoraCore/Models/DTOs/User.h"

#include "Platform/Collections/ChunkedList.h"
#include "Platform/Collections/Shared.h"

namespace Lumora {

// One synchronisation with the drive, account and user that hold it. The handles are the tree's
// own values: building a context copies nothing, and comparing two contexts of the same tree
// stops at identity.
struct SynchroContext {
    Platform::Shared<Synchro> synchro;
    Platform::Shared<Drive> drive;
    Platform::Shared<Account> account;
    Platform::Shared<User> user;

    bool operator==(const SynchroContext &) const = default;
};

// A list of them as the users observation publishes it: each user's records one shared chunk.
using SynchroContexts = Platform::ChunkedList<SynchroContext>;

} // namespace Lumora
