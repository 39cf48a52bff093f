#pragma once

#include "LumoraCore/Models/Engine/EngineEnumerations.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/ParametersInfo.h"
#include "QuorvantixDI/TypeName.h"

#include <QCoro/QCoroTask>

namespace Lumora {

// What the many-deletions questions send to the engine: the user's answer, and the settings
// with the warning switched off.
class ManyDeletesRequesting {
public:
    virtual ~ManyDeletesRequesting() = default;

    virtual QCoro::Task<> acknowledgeManyDeletes(qint32 syncDbId, LMC::TooManyDeletesUserChoice userChoice) = 0;
    virtual QCoro::Task<> updateParameters(ParametersInfo parametersInfo) = 0;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::ManyDeletesRequesting, "ManyDeletesRequesting");
