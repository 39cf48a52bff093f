#pragma once

#include "QuorvantixDI/TypeName.h"

#include <QCoro/QCoroTask>

namespace Lumora {

// Rebuilds the coherent cache from the engine once it has drifted, after a short debounce.
class CacheReconciling {
public:
    virtual ~CacheReconciling() = default;

    virtual QCoro::Task<> scheduleRefresh() = 0;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::CacheReconciling, "CacheReconciling");
