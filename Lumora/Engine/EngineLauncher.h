#pragma once

#include "Lumora/Engine/EngineStartResult.h"
#include "QuorvantixDI/TypeName.h"

#include <QStringList>

namespace Lumora {

// Makes sure the synchronisation engine application runs, starting it when it does not.
class EngineLauncher {
public:
    virtual ~EngineLauncher() = default;

    // ownArguments: this process's arguments; "--settings" among them is passed on, else the
    // engine gets "--synthesis". On launched the caller quits: the engine starts the front end again.
    virtual EngineStartResult startIfNeeded(const QStringList &ownArguments) = 0;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::EngineLauncher, "EngineLauncher");
