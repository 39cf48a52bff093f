#pragma once

#include "LumoraCore/ServerBridge/Cache/ManyDeletesCache.h"
#include "LumoraCore/ServerBridge/Cache/ManyDeletesCacheObservable.h"
#include "Platform/Reactive/PassthroughSubject.h"

namespace Lumora {

// Relays the engine's mass-deletion notices to whoever asks the user about them. Keeps
// nothing: two notices for one synchronisation are two events, and a notice sent while
// nobody listens is lost.
class ManyDeletesStateCache final : public ManyDeletesCache, public ManyDeletesCacheObservable {
public:
    QCoro::Task<> notifyManyDeletes(ManyDeletesNotification notification) override;

    Platform::Publisher<ManyDeletesNotification> manyDeletesPublisher() const override
    {
        return m_manyDeletesSubject.publisher();
    }

private:
    Platform::PassthroughSubject<ManyDeletesNotification> m_manyDeletesSubject;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::ManyDeletesStateCache, "ManyDeletesStateCache");
