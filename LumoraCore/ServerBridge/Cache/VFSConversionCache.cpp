/*
 * Tracks overlapping conversions per synchronisation by token and publishes the set of ids that
 * hold at least one. A begin hands out a token that the matching finish must bring back; removal
 * and clearing drop tokens wholesale, so a later finish with one of them finds nothing to remove.
 */
#include "LumoraCore/ServerBridge/Cache/VFSConversionCache.h"

namespace Lumora {

QCoro::Task<QUuid> VFSConversionCache::beginConversion(qint32 synchroDbId)
{
    const QUuid token = QUuid::createUuid();
    m_activeConversions[synchroDbId].insert(token);
    // Also when the synchronisation was already converting: every begin is announced.
    publishConversions();
    co_return token;
}

QCoro::Task<> VFSConversionCache::finishConversion(qint32 synchroDbId, QUuid token)
{
    auto entry = m_activeConversions.find(synchroDbId);
    // A stale or foreign token changes nothing.
    if (entry == m_activeConversions.end() || !entry->remove(token))
        co_return;
    // With tokens A and B begun on id 7, finishing A leaves B and publishes nothing; finishing B
    // empties the entry, so 7 leaves the map and the new set is published.
    if (entry->isEmpty())
        dropConversions(synchroDbId);
}

QCoro::Task<bool> VFSConversionCache::isConverting(qint32 synchroDbId)
{
    co_return m_activeConversions.contains(synchroDbId);
}

QCoro::Task<> VFSConversionCache::removeConversion(qint32 synchroDbId)
{
    dropConversions(synchroDbId);
    co_return;
}

QCoro::Task<> VFSConversionCache::clear()
{
    m_activeConversions.clear();
    publishConversions();
    co_return;
}

void VFSConversionCache::dropConversions(qint32 synchroDbId)
{
    if (m_activeConversions.remove(synchroDbId) > 0)
        publishConversions();
}

void VFSConversionCache::publishConversions()
{
    const QList<qint32> ids = m_activeConversions.keys();
    m_conversionsSubject.send(QSet<qint32>(ids.begin(), ids.end()));
}

} // namespace Lumora
