#pragma once

#include "LumoraCore/Models/DTOs/VersionInfo.h"
#include "LumoraCore/Models/Engine/EngineEnumerations.h"
#include "QuorvantixDI/TypeName.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace Lumora {

// The updater's state as the engine last reported it, and its requests to show the update dialog.
class UpdaterCache {
public:
    virtual ~UpdaterCache() = default;

    virtual QCoro::Task<> setUpdateState(LMC::UpdateState state) = 0;
    virtual QCoro::Task<std::optional<LMC::UpdateState>> getUpdateState() = 0;
    virtual QCoro::Task<> requestShowUpdateDialog(VersionInfo versionInfo) = 0;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::UpdaterCache, "UpdaterCache");
