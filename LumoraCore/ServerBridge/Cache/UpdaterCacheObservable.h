/*
 * Declares separate streams for update states and for requests to show the update dialog, so a
 * consumer can follow the updater through an interface that cannot set its state.
 */
#pragma once

#include "LumoraCore/Models/DTOs/VersionInfo.h"
#include "LumoraCore/Models/Engine/EngineEnumerations.h"
#include "Platform/Reactive/Publisher.h"
#include "QuorvantixDI/TypeName.h"

namespace Lumora {

// The publishing side of the updater cache.
class UpdaterCacheObservable {
public:
    virtual ~UpdaterCacheObservable() = default;

    virtual Platform::Publisher<LMC::UpdateState> updateStatePublisher() const = 0;
    virtual Platform::Publisher<VersionInfo> showUpdateDialogPublisher() const = 0;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::UpdaterCacheObservable, "UpdaterCacheObservable");
