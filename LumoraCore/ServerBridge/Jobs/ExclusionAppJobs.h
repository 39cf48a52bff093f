#pragma once

#include "LumoraCore/Models/DTOs/ExclusionAppInfo.h"
#include "LumoraCore/ServerBridge/Jobs/JobQueryFetcher.h"

#include <QMap>

namespace Lumora {

// The applications excluded from synchronisation (the engine's defaults and the user's own),
// and the engine's table of applications that fetch files.
class ExclusionAppJobs {
public:
    explicit ExclusionAppJobs(QuorvantixDI::SimpleResolvable *container);

    // defaultList true reads the engine's defaults, false the user's own; engine order kept.
    QCoro::Task<QList<ExclusionAppInfo>> getExclusionAppList(bool defaultList) const;
    // Replaces the whole list.
    QCoro::Task<> setExclusionAppList(bool defaultList, QList<ExclusionAppInfo> applicationList) const;
    QCoro::Task<QMap<QString, QString>> getFetchingAppList() const;

private:
    JobQueryFetcher m_queryFetcher;
};

} // namespace Lumora
