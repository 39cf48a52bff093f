#pragma once

#include "LumoraCore/ServerBridge/Cache/LogUploadStatusCacheObservable.h"
#include "LumoraCore/ServerBridge/Cache/LogUploadStatusCaching.h"
#include "Platform/Reactive/CurrentValueSubject.h"

namespace Lumora {

// The last progress of a log upload to support. A new subscriber gets the last status at once,
// so a preferences page opened mid-upload shows where it stands.
class LogUploadStatusCache final : public LogUploadStatusCaching, public LogUploadStatusCacheObservable {
public:
    // Announces every status, also one equal to the last.
    QCoro::Task<> setLogUploadStatus(LogUploadStatus status) override;
    QCoro::Task<std::optional<LogUploadStatus>> getLogUploadStatus() override;

    Platform::Publisher<LogUploadStatus> logUploadStatusPublisher() const override
    {
        return m_logUploadStatusSubject.publisher().compactMap(
            [](const std::optional<LogUploadStatus> &status) { return status; });
    }

private:
    Platform::CurrentValueSubject<std::optional<LogUploadStatus>> m_logUploadStatusSubject{std::nullopt};
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::LogUploadStatusCache, "LogUploadStatusCache");
