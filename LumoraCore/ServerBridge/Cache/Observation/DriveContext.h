#pragma once

#include "LumoraCore/Models/DTOs/Account.h"
#include "LumoraCore/Models/DTOs/Drive.h"
#include "LumoraCore/Models/DTOs/User.h"

#include "Platform/Collections/ChunkedList.h"
#include "Platform/Collections/Shared.h"

namespace Lumora {

// A synchronised drive with the account and user holding it; all are shared handles of the
// tree. Only the core builds it.
struct DriveContext {
    Platform::Shared<Drive> drive;
    Platform::Shared<Account> account;
    Platform::Shared<User> user;

    bool operator==(const DriveContext &) const = default;
};

using DriveContexts = Platform::ChunkedList<DriveContext>;

} // namespace Lumora
