#pragma once

#include "LumoraCore/Models/DTOs/Account.h"
#include "LumoraCore/Models/DTOs/Drive.h"
#include "LumoraCore/Models/DTOs/Synchro.h"
#include "LumoraCore/Models/DTOs/SynchroNode.h"
#include "LumoraCore/Models/DTOs/User.h"

#include "Platform/Collections/ChunkedList.h"
#include "Platform/Collections/Shared.h"

namespace Lumora {

// One file activity with the synchronisation, drive, account and user holding it, all shared
// handles taken from the users tree. Only the core builds it. A published node list may keep an
// owner's handle from an earlier tree while that owner's own fields stay the same: read the
// owners' own fields here, and what lies below them from the tree.
struct SynchroNodeContext {
    Platform::Shared<SynchroNode> node;
    Platform::Shared<Synchro> synchro;
    Platform::Shared<Drive> drive;
    Platform::Shared<Account> account;
    Platform::Shared<User> user;

    bool operator==(const SynchroNodeContext &) const = default;
};

using SynchroNodeContexts = Platform::ChunkedList<SynchroNodeContext>;

} // namespace Lumora
