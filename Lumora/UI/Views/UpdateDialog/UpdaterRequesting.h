#pragma once

#include "QuorvantixDI/TypeName.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace Lumora {

// The two updater requests the update offer sends to the engine.
class UpdaterRequesting {
public:
    virtual ~UpdaterRequesting() = default;

    virtual QCoro::Task<> skipVersion(QString version) = 0;
    virtual QCoro::Task<> startInstaller() = 0;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::UpdaterRequesting, "UpdaterRequesting");
