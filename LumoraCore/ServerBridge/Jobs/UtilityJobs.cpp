/*
 * Sends the engine's assorted service requests and unwraps their replies. The methods build a
 * query, name the request number and return the fetcher's task directly; those with a result also
 * name the reply member to hand out. Requests without parameters or result share sendEmpty. Only
 * the search for a good path inspects its reply and can turn an answered request into an error.
 */
#include "LumoraCore/ServerBridge/Jobs/UtilityJobs.h"

#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilityBestVFSQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilityGetAppStateQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilityGoodPathNewSyncQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilityIsPathValidForNewSyncQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilitySendLogToSupportQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilitySetLaunchOnStartupQuery.h"

namespace Lumora {

namespace {

// An explanation wins over any path the engine sent with it.
QString goodPath(UtilityGoodPathNewSyncResponse &&reply)
{
    // With an empty explanation the path goes out as it came, even if it is empty too, so a
    // returned value alone does not prove that there is a path.
    if (!reply.errorMessage.isEmpty())
        throw UtilityJobs::UtilityError::noGoodNewSynchPath(reply.errorMessage);
    // The path is a member of a named reference, so without the move it would be copied.
    return std::move(reply.goodPath);
}

} // namespace

// The message is kept twice: for "disk full", what() gives "noGoodNewSynchPath(message: disk
// full)" for logs, while message() gives the bare text.
UtilityJobs::UtilityError::UtilityError(const QString &message)
    : std::runtime_error("noGoodNewSynchPath(message: " + message.toStdString() + ")"), m_message(message)
{
}

UtilityJobs::UtilityJobs(QuorvantixDI::SimpleResolvable *container) : m_queryFetcher(container)
{
}

// The request number is all that tells these calls apart, so a wrong one still compiles and makes
// the engine do something else, such as quit.
QCoro::Task<> UtilityJobs::sendEmpty(RequestNum num) const
{
    return m_queryFetcher.sendWithEmptyReply(num, EmptyQuery());
}

QCoro::Task<LMC::VirtualFileMode> UtilityJobs::getBestVirtualFileSystemMode(QString path) const
{
    return m_queryFetcher.send<UtilityBestVFSResponse>(RequestNum::UTILITY_BESTVFSAVAILABLEMODE,
                                                       UtilityBestVFSQuery{std::move(path)},
                                                       &UtilityBestVFSResponse::bestMode);
}

QCoro::Task<QString> UtilityJobs::getGoodPathForNewSynchro(QString basePath) const
{
    // goodPath runs on the decoded reply, so its UtilityError reaches the caller through the
    // awaited task, beside any failure of the request itself.
    return m_queryFetcher.send<UtilityGoodPathNewSyncResponse>(
        RequestNum::UTILITY_FINDGOODPATHFORNEWSYNC, UtilityGoodPathNewSyncQuery{std::move(basePath)}, goodPath);
}

QCoro::Task<bool> UtilityJobs::isPathValidFor(QString path, LMC::SyncConfiguration syncConfiguration) const
{
    return m_queryFetcher.send<UtilityIsPathValidForNewSyncResponse>(
        RequestNum::UTILITY_ISPATHVALIDFORNEWSYNC,
        UtilityIsPathValidForNewSyncQuery{std::move(path), syncConfiguration},
        &UtilityIsPathValidForNewSyncResponse::isValid);
}

QCoro::Task<> UtilityJobs::activateLoadInfo() const
{
    return sendEmpty(RequestNum::UTILITY_ACTIVATELOADINFO);
}

// The task carries no value: finishing is the good answer, and a failure can only show as an
// exception.
QCoro::Task<> UtilityJobs::checkCommStatus() const
{
    return sendEmpty(RequestNum::UTILITY_CHECKCOMMSTATUS);
}

QCoro::Task<bool> UtilityJobs::hasSystemLaunchOnStartup() const
{
    // This is a separate request with its own reply type from hasLaunchOnStartup, so the two
    // answers may differ.
    return m_queryFetcher.send<UtilityHasSystemLaunchOnStartupResponse>(
        RequestNum::UTILITY_HASSYSTEMLAUNCHONSTARTUP, EmptyQuery(), &UtilityHasSystemLaunchOnStartupResponse::enabled);
}

QCoro::Task<bool> UtilityJobs::hasLaunchOnStartup() const
{
    return m_queryFetcher.send<UtilityHasLaunchOnStartupResponse>(RequestNum::UTILITY_HASLAUNCHONSTARTUP, EmptyQuery(),
                                                                  &UtilityHasLaunchOnStartupResponse::enabled);
}

QCoro::Task<> UtilityJobs::setLaunchOnStartup(bool enabled) const
{
    UtilitySetLaunchOnStartupQuery query;
    query.enabled = enabled;
    return m_queryFetcher.sendWithEmptyReply(RequestNum::UTILITY_SETLAUNCHONSTARTUP, query);
}

QCoro::Task<> UtilityJobs::setAppState(LMC::AppStateKey key, QString value) const
{
    // The text is sent unchecked, an empty one included.
    return m_queryFetcher.sendWithEmptyReply(RequestNum::UTILITY_SET_APPSTATE,
                                             UtilitySetAppStateQuery{key, std::move(value)});
}

QCoro::Task<QString> UtilityJobs::getAppState(LMC::AppStateKey key) const
{
    return m_queryFetcher.send<UtilityGetAppStateResponse>(
        RequestNum::UTILITY_GET_APPSTATE, UtilityGetAppStateQuery{key}, &UtilityGetAppStateResponse::value);
}

QCoro::Task<> UtilityJobs::sendLogToSupport(bool includeArchivedLogs) const
{
    return m_queryFetcher.sendWithEmptyReply(RequestNum::UTILITY_SEND_LOG_TO_SUPPORT,
                                             UtilitySendLogToSupportQuery{includeArchivedLogs});
}

QCoro::Task<> UtilityJobs::cancelLogToSupport() const
{
    return sendEmpty(RequestNum::UTILITY_CANCEL_LOG_TO_SUPPORT);
}

QCoro::Task<> UtilityJobs::crash() const
{
    return sendEmpty(RequestNum::UTILITY_CRASH);
}

QCoro::Task<> UtilityJobs::quit() const
{
    // Goes out like the other empty requests, so the task still expects a reply from the engine it
    // asks to quit.
    return sendEmpty(RequestNum::UTILITY_QUIT);
}

QCoro::Task<> UtilityJobs::sendAppStartTrace() const
{
    return sendEmpty(RequestNum::UTILITY_SEND_APP_START_TRACE);
}

QCoro::Task<> UtilityJobs::installNimbraExtension() const
{
    return sendEmpty(RequestNum::UTILITY_INSTALL_MAC_NIMBRA_EXT);
}

QCoro::Task<UtilityCheckMacOsPermissionsResponse> UtilityJobs::checkMacOsPermissions() const
{
    // No member is picked here, so the caller gets the whole decoded reply.
    return m_queryFetcher.send<UtilityCheckMacOsPermissionsResponse>(RequestNum::UTILITY_CHECK_MACOS_PERMISSIONS,
                                                                     EmptyQuery());
}

} // namespace Lumora
