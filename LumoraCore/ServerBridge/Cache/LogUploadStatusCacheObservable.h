#pragma once

#include "LumoraCore/ServerBridge/Cache/LogUploadStatus.h"
#include "Platform/Reactive/Publisher.h"
#include "QuorvantixDI/TypeName.h"

namespace Lumora {

// The publishing side of the log-upload status cache.
class LogUploadStatusCacheObservable {
public:
    virtual ~LogUploadStatusCacheObservable() = default;

    virtual Platform::Publisher<LogUploadStatus> logUploadStatusPublisher() const = 0;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::LogUploadStatusCacheObservable, "LogUploadStatusCacheObservable");
