#pragma once

#include "LumoraCore/ServerBridge/Cache/Protocols/VFSConversionCaching.h"
#include "LumoraCore/ServerBridge/Cache/VFSConversionCacheObservable.h"
#include "Platform/Reactive/CurrentValueSubject.h"

namespace LumoraTest {

// The converting synchronisations as a test sets them; replays the current set like the cache.
// As the conversion cache the jobs write to, a conversion begun adds its synchronisation to the
// set and a finished one takes it out, so a screen sees a mode change under way.
class FakeConversionCacheObservable final : public Lumora::VFSConversionCacheObservable,
                                            public Lumora::VFSConversionCaching {
public:
    Platform::Publisher<QSet<qint32>> convertingSynchroIdsPublisher() const override { return ids.publisher(); }
    void set(QSet<qint32> converting) { ids.send(converting); }

    QCoro::Task<QUuid> beginConversion(qint32 synchroDbId) override
    {
        QSet<qint32> converting = ids.value();
        converting.insert(synchroDbId);
        set(converting);
        co_return QUuid::createUuid();
    }
    QCoro::Task<> finishConversion(qint32 synchroDbId, QUuid) override { return removeConversion(synchroDbId); }
    QCoro::Task<bool> isConverting(qint32 synchroDbId) override { co_return ids.value().contains(synchroDbId); }
    QCoro::Task<> removeConversion(qint32 synchroDbId) override
    {
        QSet<qint32> converting = ids.value();
        converting.remove(synchroDbId);
        set(converting);
        co_return;
    }
    QCoro::Task<> clear() override
    {
        set({});
        co_return;
    }

    Platform::CurrentValueSubject<QSet<qint32>> ids{QSet<qint32>()};
};

} // namespace LumoraTest
