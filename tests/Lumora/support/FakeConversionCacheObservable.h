#pragma once

#include "LumoraCore/ServerBridge/Cache/VFSConversionCacheObservable.h"
#include "Platform/Reactive/CurrentValueSubject.h"

namespace LumoraTest {

// The converting synchronisations as a test sets them; replays the current set like the cache.
class FakeConversionCacheObservable final : public Lumora::VFSConversionCacheObservable {
public:
    Platform::Publisher<QSet<qint32>> convertingSynchroIdsPublisher() const override { return ids.publisher(); }
    void set(QSet<qint32> converting) { ids.send(converting); }

    Platform::CurrentValueSubject<QSet<qint32>> ids{QSet<qint32>()};
};

} // namespace LumoraTest
