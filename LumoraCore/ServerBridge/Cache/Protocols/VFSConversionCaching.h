#pragma once

#include "QuorvantixDI/TypeName.h"

#include <QCoro/QCoroTask>
#include <QUuid>

namespace Lumora {

// Which synchronisations have a change of their on-demand mode under way, counted by token.
class VFSConversionCaching {
public:
    virtual ~VFSConversionCaching() = default;

    virtual QCoro::Task<QUuid> beginConversion(qint32 synchroDbId) = 0;
    virtual QCoro::Task<> finishConversion(qint32 synchroDbId, QUuid token) = 0;
    virtual QCoro::Task<bool> isConverting(qint32 synchroDbId) = 0;
    virtual QCoro::Task<> removeConversion(qint32 synchroDbId) = 0;
    virtual QCoro::Task<> clear() = 0;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::VFSConversionCaching, "VFSConversionCaching");
