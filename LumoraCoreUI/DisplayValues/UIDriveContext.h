#pragma once

#include "LumoraCoreUI/DisplayValues/UIAccount.h"
#include "LumoraCoreUI/DisplayValues/UIDrive.h"

namespace Lumora {

// A drive with the account that owns it; identified like the drive.
struct UIDriveContext {
    UIDrive drive;
    UIAccount account;

    UIDriveContext() = default;
    UIDriveContext(UIDrive aDrive, UIAccount aAccount) : drive(std::move(aDrive)), account(std::move(aAccount)) {}
    UIDriveContext(const Drive &aDrive, const Account &aAccount) : UIDriveContext(UIDrive(aDrive), UIAccount(aAccount))
    {
    }

    qint64 id() const { return drive.id(); }

    bool operator==(const UIDriveContext &) const = default;
};

size_t qHash(const UIDriveContext &context, size_t seed = 0);

} // namespace Lumora
