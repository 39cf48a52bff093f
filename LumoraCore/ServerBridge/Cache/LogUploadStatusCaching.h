#pragma once

#include "LumoraCore/ServerBridge/Cache/LogUploadStatus.h"
#include "QuorvantixDI/TypeName.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace Lumora {

// The progress of the last log upload to support, as the engine reports it.
class LogUploadStatusCaching {
public:
    virtual ~LogUploadStatusCaching() = default;

    virtual QCoro::Task<> setLogUploadStatus(LogUploadStatus status) = 0;
    virtual QCoro::Task<std::optional<LogUploadStatus>> getLogUploadStatus() = 0;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::LogUploadStatusCaching, "LogUploadStatusCaching");
