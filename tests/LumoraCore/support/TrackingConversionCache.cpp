/*
 * Keeps a set of open tokens per synchronisation, so overlapping conversions of one id end
 * independently.
 */
#include "support/TrackingConversionCache.h"

namespace LumoraTest {

QCoro::Task<QUuid> TrackingConversionCache::beginConversion(qint32 synchroDbId)
{
    events.append(QStringLiteral("begin(%1)").arg(synchroDbId));
    const QUuid token = QUuid::createUuid();
    open[synchroDbId].insert(token);
    co_return token;
}

QCoro::Task<> TrackingConversionCache::finishConversion(qint32 synchroDbId, QUuid token)
{
    events.append(QStringLiteral("finish(%1)").arg(synchroDbId));
    // Indexing creates an empty set for an id never begun, so finding an entry does not prove that
    // a conversion is open.
    open[synchroDbId].remove(token);
    // The token is already gone here, so the callback sees the state after the finish.
    if (onFinish)
        onFinish();
    co_return;
}

QCoro::Task<bool> TrackingConversionCache::isConverting(qint32 synchroDbId)
{
    co_return converting(synchroDbId);
}

QCoro::Task<> TrackingConversionCache::removeConversion(qint32 synchroDbId)
{
    open.erase(synchroDbId);
    co_return;
}

QCoro::Task<> TrackingConversionCache::clear()
{
    open.clear();
    co_return;
}

bool TrackingConversionCache::converting(qint32 synchroDbId) const
{
    const auto found = open.find(synchroDbId);
    return found != open.end() && !found->second.isEmpty();
}

} // namespace LumoraTest
