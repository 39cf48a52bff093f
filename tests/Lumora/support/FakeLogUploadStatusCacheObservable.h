#pragma once

#include "LumoraCore/ServerBridge/Cache/LogUploadStatusCacheObservable.h"
#include "Platform/Reactive/CurrentValueSubject.h"

#include <optional>

namespace LumoraTest {

// The log-upload statuses as a test sends them; like the cache, a new subscriber gets the last
// one at once, and nothing before the first.
class FakeLogUploadStatusCacheObservable final : public Lumora::LogUploadStatusCacheObservable {
public:
    Platform::Publisher<Lumora::LogUploadStatus> logUploadStatusPublisher() const override
    {
        return last.publisher().compactMap([](const std::optional<Lumora::LogUploadStatus> &status) { return status; });
    }
    void send(qint32 state, qint32 percentage = 0)
    {
        last.send(Lumora::LogUploadStatus{LMC::LogUploadState(state), percentage});
    }

    Platform::CurrentValueSubject<std::optional<Lumora::LogUploadStatus>> last{std::nullopt};
};

} // namespace LumoraTest
