#pragma once

#include "LumoraCore/ServerBridge/Jobs/DTOs/SyncInfo.h"
#include "LumoraCore/Services/SyncCreation/NewSyncCandidate.h"
#include "QuorvantixDI/TypeName.h"

#include <QCoro/QCoroTask>

namespace Lumora {

// Turns a user's choice into a new synchronisation in the engine.
class SyncCreator {
public:
    virtual ~SyncCreator() = default;

    // The engine's description of the new synchronisation.
    virtual QCoro::Task<SyncInfo> create(NewSyncCandidate candidate) const = 0;
    // The default local folder for a drive of that name, made free by the engine.
    virtual QCoro::Task<QUrl> preferredLocalPath(QString driveName) const = 0;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::SyncCreator, "SyncCreator");
