/*
 * Declares the coroutine interface for reading, reloading and changing the engine's settings; a
 * read yields an optional, so callers must cope with having no settings yet.
 */
#pragma once

#include "LumoraCore/ServerBridge/Jobs/DTOs/ParametersInfo.h"
#include "QuorvantixDI/TypeName.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace Lumora {

// The last-known copy of the engine's settings.
class SettingsCaching {
public:
    virtual ~SettingsCaching() = default;

    virtual QCoro::Task<std::optional<ParametersInfo>> getSettings() = 0;
    virtual QCoro::Task<> refresh() = 0;
    virtual QCoro::Task<> update(ParametersInfo settings) = 0;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::SettingsCaching, "SettingsCaching");
