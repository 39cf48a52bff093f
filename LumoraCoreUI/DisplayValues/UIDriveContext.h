#pragma once

#include "LumoraCoreUI/DisplayValues/UIAccount.h"
#include "LumoraCoreUI/DisplayValues/UIDrive.h"

namespace Lumora {

// A drive with the account that owns it; identified like the drive.
struct UIDriveContext {
    UIDrive drive;
    UIAccount account;
    // The drive has its main synchronisation, not only advanced ones.
    bool hasMainSynchro = false;

    UIDriveContext() = default;
    UIDriveContext(UIDrive aDrive, UIAccount aAccount, bool aHasMainSynchro = false)
        : drive(std::move(aDrive)), account(std::move(aAccount)), hasMainSynchro(aHasMainSynchro)
    {
    }
    UIDriveContext(const Drive &aDrive, const Account &aAccount)
        : UIDriveContext(UIDrive(aDrive), UIAccount(aAccount), aDrive.mainSynchro() != nullptr)
    {
    }

    qint64 id() const { return drive.id(); }

    bool operator==(const UIDriveContext &) const = default;
};

size_t qHash(const UIDriveContext &context, size_t seed = 0);

} // namespace Lumora
