#pragma once

#include "LumoraCore/Models/DTOs/ExclusionTemplateInfo.h"
#include "LumoraCore/ServerBridge/Jobs/JobQueryFetcher.h"

namespace Lumora {

// The file-name exclusion patterns: the engine's defaults and the user's own.
class ExclusionTemplateJobs {
public:
    explicit ExclusionTemplateJobs(QuorvantixDI::SimpleResolvable *container);

    QCoro::Task<bool> getNameExcluded(QString name) const;
    // defaultList true reads the engine's defaults, false the user's own; engine order kept.
    QCoro::Task<QList<ExclusionTemplateInfo>> getExclusionTemplateList(bool defaultList) const;
    // Replaces the user's whole list.
    QCoro::Task<> setUserExclusionTemplateList(QList<ExclusionTemplateInfo> templates) const;

private:
    JobQueryFetcher m_queryFetcher;
};

} // namespace Lumora
