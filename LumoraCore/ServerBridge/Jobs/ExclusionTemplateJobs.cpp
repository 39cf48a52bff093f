/*
 * Asks the engine whether a name is excluded, reads its exclusion patterns and replaces the user's
 * own. Replies are turned into models by the fetcher's last argument, while the list to be written
 * is converted here before the request is built. No result is cached, so a repeated question goes
 * to the engine again.
 */
#include "LumoraCore/ServerBridge/Jobs/ExclusionTemplateJobs.h"

#include "LumoraCore/ServerBridge/Jobs/DTOs/ExclusionTemplateInfoResponse.h"

namespace Lumora {

namespace {

QList<ExclusionTemplateInfo> templates(const ExclusionTemplateGetListResponse &reply)
{
    return makeExclusionTemplateInfos(reply.exclusionTemplateList);
}

} // namespace

ExclusionTemplateJobs::ExclusionTemplateJobs(QuorvantixDI::SimpleResolvable *container) : m_queryFetcher(container)
{
}

QCoro::Task<bool> ExclusionTemplateJobs::getNameExcluded(QString name) const
{
    return m_queryFetcher.send<ExclusionTemplateGetExcludedResponse>(RequestNum::EXCLTEMPL_GETEXCLUDED,
                                                                     ExclusionTemplateGetExcludedQuery{std::move(name)},
                                                                     &ExclusionTemplateGetExcludedResponse::isExcluded);
}

QCoro::Task<QList<ExclusionTemplateInfo>> ExclusionTemplateJobs::getExclusionTemplateList(bool defaultList) const
{
    return m_queryFetcher.send<ExclusionTemplateGetListResponse>(RequestNum::EXCLTEMPL_GETLIST,
                                                                 ExclusionTemplateGetListQuery{defaultList}, templates);
}

// Inside this body the parameter hides the converter function of the same name above.
QCoro::Task<> ExclusionTemplateJobs::setUserExclusionTemplateList(QList<ExclusionTemplateInfo> templates) const
{
    ExclusionTemplateSetUserListQuery query;
    query.exclusionTemplateList.reserve(templates.size());
    // The exchange entry is filled by position, so the order of pattern, warning and default flag
    // matters. An empty list is still sent.
    for (const auto &info : templates)
        query.exclusionTemplateList.append(ExclusionTemplateInfoExchange{info.template_, info.warning, info.default_});
    return m_queryFetcher.sendWithEmptyReply<ExclusionTemplateSetUserListResponse>(RequestNum::EXCLTEMPL_SETUSERLIST,
                                                                                   std::move(query));
}

} // namespace Lumora
