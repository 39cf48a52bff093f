#pragma once

#include "LumoraCore/ServerBridge/Jobs/JobQueryFetcher.h"

#include <QStringList>

namespace Lumora {

// The remote folders one synchronisation leaves out (its selective synchronisation), read and
// replaced as a whole.
class BlacklistJobs {
public:
    explicit BlacklistJobs(QuorvantixDI::SimpleResolvable *container);

    // Remote node ids, in the engine's order.
    QCoro::Task<QStringList> getBlacklistedNodeList(qint32 syncDbId) const;
    // Sends the complete list; an empty one clears it.
    QCoro::Task<> setBlacklistedNodeList(qint32 syncDbId, QStringList nodeIdList) const;

private:
    JobQueryFetcher m_queryFetcher;
};

} // namespace Lumora
