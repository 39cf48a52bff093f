#pragma once

#include "LumoraCore/Models/DTOs/VersionInfo.h"
#include "LumoraCore/Models/Engine/EngineEnumerations.h"
#include "QuorvantixDI/TypeName.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace Lumora {

// The updater requests the update offer, the update-required screen and the general settings
// page send to the engine.
class UpdaterRequesting {
public:
    virtual ~UpdaterRequesting() = default;

    virtual QCoro::Task<> skipVersion(QString version) = 0;
    virtual QCoro::Task<> startInstaller() = 0;
    virtual QCoro::Task<LMC::UpdateState> updaterState() = 0;
    // The version offered on the channel.
    virtual QCoro::Task<VersionInfo> versionInfo(LMC::DistributionChannel channel) = 0;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::UpdaterRequesting, "UpdaterRequesting");
