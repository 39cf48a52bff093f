#pragma once

#include "LumoraCore/ServerBridge/Cache/ManyDeletesNotification.h"
#include "QuorvantixDI/TypeName.h"

#include <QCoro/QCoroTask>

namespace Lumora {

// Takes the engine's notices of held-back mass deletions.
class ManyDeletesCache {
public:
    virtual ~ManyDeletesCache() = default;

    virtual QCoro::Task<> notifyManyDeletes(ManyDeletesNotification notification) = 0;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::ManyDeletesCache, "ManyDeletesCache");
