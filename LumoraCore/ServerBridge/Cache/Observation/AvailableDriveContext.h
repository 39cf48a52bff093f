#pragma once

#include "LumoraCore/Models/DTOs/AvailableDrive.h"
#include "LumoraCore/Models/DTOs/User.h"

#include "Platform/Collections/ChunkedList.h"
#include "Platform/Collections/Shared.h"

namespace Lumora {

// A drive a user may still synchronise, with that user; both are shared handles of the tree.
// Only the core builds it.
struct AvailableDriveContext {
    Platform::Shared<AvailableDrive> availableDrive;
    Platform::Shared<User> user;

    bool operator==(const AvailableDriveContext &) const = default;
};

using AvailableDriveContexts = Platform::ChunkedList<AvailableDriveContext>;

} // namespace Lumora
