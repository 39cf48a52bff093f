#pragma once

#include "LumoraCore/ServerBridge/Cache/Protocols/CoherentCache.h"
#include "LumoraCore/ServerBridge/Signal/DriveSignalHandling.h"
#include "QuorvantixDI/LazyInjectService.h"

namespace Lumora {

// DRIVE_ADDED, DRIVE_UPDATED and DRIVE_REMOVED. A drive keeps its synchronisations across an
// update, also when it moves to another account.
class DriveSignalHandler final : public DriveSignalHandling {
public:
    explicit DriveSignalHandler(QuorvantixDI::SimpleResolvable *container);

    QCoro::Task<> handleDriveAddedOrUpdated(SignalDocument document) override;
    QCoro::Task<> handleDriveRemoved(SignalDocument document) override;

private:
    QuorvantixDI::LazyInjectService<CoherentCache> m_coherentCache;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::DriveSignalHandler, "DriveSignalHandler");
