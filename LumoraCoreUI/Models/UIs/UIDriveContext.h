#pragma once

#include "LumoraCoreUI/Models/UIs/UIAccount.h"
#include "LumoraCoreUI/Models/UIs/UIDrive.h"

namespace Lumora {

// A drive with the account that owns it; identified like the drive.
struct UIDriveContext {
    UIDrive drive;
    UIAccount account;

    UIDriveContext() = default;
    UIDriveContext(UIDrive drive, UIAccount account) : drive(std::move(drive)), account(std::move(account)) {}
    UIDriveContext(const Drive &drive, const Account &account) : UIDriveContext(UIDrive(drive), UIAccount(account)) {}

    qint64 id() const { return drive.id(); }

    bool operator==(const UIDriveContext &) const = default;
};

size_t qHash(const UIDriveContext &context, size_t seed = 0);

} // namespace Lumora
