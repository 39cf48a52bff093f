/*
 * Hands each notice straight to the passthrough subject that manyDeletesPublisher exposes.
 */
#include "LumoraCore/ServerBridge/Cache/ManyDeletesStateCache.h"

namespace Lumora {

QCoro::Task<> ManyDeletesStateCache::notifyManyDeletes(ManyDeletesNotification notification)
{
    m_manyDeletesSubject.send(notification);
    co_return;
}

} // namespace Lumora
