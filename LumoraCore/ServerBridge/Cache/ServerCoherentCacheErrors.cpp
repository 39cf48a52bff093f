// The coherent cache's errors, refresh and clearing.
#include "LumoraCore/ServerBridge/Cache/ServerCoherentCache.h"

#include "LumoraCore/ServerBridge/Jobs/AccountJobs.h"
#include "LumoraCore/ServerBridge/Jobs/DriveJobs.h"
#include "LumoraCore/ServerBridge/Jobs/ErrorJobs.h"
#include "LumoraCore/ServerBridge/Jobs/SyncJobs.h"
#include "LumoraCore/ServerBridge/Jobs/UserJobs.h"

namespace Lumora {

using namespace UsersTree;

namespace {

bool isServerError(const ErrorInfo &error)
{
    return error.level == LMC::ErrorLevel::Server;
}

} // namespace

QCoro::Task<> ServerCoherentCache::addOrUpdateError(ErrorInfo error)
{
    if (isServerError(error)) {
        addOrUpdateServerError(error);
        co_return;
    }
    const auto path = findSynchro(m_users, error.synchroDbId);
    if (!path)
        throw logged(CacheError::synchroNotFound(error.synchroDbId), "addOrUpdateError(_:)");
    change(*path, [&error](Synchro &synchro) { storeError(synchro, error); });
}

QCoro::Task<> ServerCoherentCache::updateErrors(QList<ErrorInfo> errors)
{
    // The list replaces the server errors as a whole. When it brings none, the emptying is
    // published by itself, so screens do not keep showing errors the engine dropped.
    const bool hadServerErrors = !m_serverErrors.isEmpty();
    m_serverErrors.removeAll();
    if (hadServerErrors && std::none_of(errors.cbegin(), errors.cend(), isServerError))
        notifyServerErrorsUpdate();

    qsizetype skippedMissingSync = 0;
    for (const ErrorInfo &error : errors) {
        if (isServerError(error)) {
            m_serverErrors.set(error.dbId, error);
            notifyServerErrorsUpdate();
            continue;
        }
        const auto path = findSynchro(m_users, error.synchroDbId);
        if (!path) {
            ++skippedMissingSync;
            continue;
        }
        try {
            change(*path, [&error](Synchro &synchro) { storeError(synchro, error); });
        } catch (const CacheError &) {
            // Already logged; the other errors still go in.
        }
    }
    if (skippedMissingSync > 0)
        m_logger.warning(QLatin1String(kErrorUpdatePartial) + QString::number(errors.size()) +
                         QLatin1String(kSkippedMissingSync) + QString::number(skippedMissingSync));
    co_return;
}

QCoro::Task<> ServerCoherentCache::removeError(qint32 errorDbId)
{
    if (removeServerError(errorDbId))
        co_return;
    const auto path = findSynchroHoldingError(m_users, errorDbId);
    if (!path)
        throw logged(CacheError::errorNotFound(errorDbId), "removeError(_:)");
    change(*path, [errorDbId](Synchro &synchro) {
        synchro.errors.remove(errorDbId);
        // Only the first remaining error decides, even when a later one would block.
        synchro.latestError =
            synchro.errors.isEmpty() ? std::nullopt : BlockingSynchroError::fromErrorInfo(synchro.errors.at(0).second);
    });
}

QCoro::Task<> ServerCoherentCache::clearErrors()
{
    if (!m_serverErrors.isEmpty()) {
        m_serverErrors.removeAll();
        notifyServerErrorsUpdate();
    }
    // Every synchronisation as the tree stands now is stored again, with or without errors.
    QList<Synchro> synchros;
    for (const SynchroPath &path : synchroPaths(m_users))
        synchros.append(at(std::as_const(m_users), path));
    for (Synchro &synchro : synchros) {
        synchro.errors.removeAll();
        synchro.latestError.reset();
        try {
            storeSynchro(std::move(synchro), kUpdateSynchro);
        } catch (const CacheError &) {
            // Already logged.
        }
    }
    co_return;
}

QCoro::Task<> ServerCoherentCache::clear()
{
    co_await m_vfsConversionCache->clear();
    // From here on nothing suspends, so nothing lands between the emptying and its publication.
    m_users = {};
    co_await clearErrors();
    notifyUpdate();
}

QCoro::Task<> ServerCoherentCache::refresh()
{
    // Each list job stores what it receives into the container's coherent cache as it comes
    // in; the first failure ends the refresh with what was stored so far.
    co_await UserJobs(liveContainer()).userInfoList();
    co_await AccountJobs(liveContainer()).accountInfoList();
    co_await DriveJobs(liveContainer()).driveInfoList();
    co_await SyncJobs(liveContainer()).availableSync();
    co_await ErrorJobs(liveContainer()).errorInfoList();
}

QuorvantixDI::SimpleResolvable *ServerCoherentCache::liveContainer() const
{
    if (m_containerLifetime.expired())
        throw QuorvantixDI::ErrorDomain::containerGone(QuorvantixDI::typeNameOf<CoherentCache>());
    return m_container;
}

QCoro::Task<> ServerCoherentCache::clearAndRefresh()
{
    co_await clear();
    co_await refresh();
}

void ServerCoherentCache::storeError(Synchro &synchro, const ErrorInfo &error)
{
    synchro.errors.set(error.dbId, error);
    if (!synchro.latestError)
        synchro.latestError = BlockingSynchroError::fromErrorInfo(error);
}

void ServerCoherentCache::addOrUpdateServerError(const ErrorInfo &error)
{
    if (!isServerError(error))
        throw logged(CacheError::notAServerError(), "addOrUpdateServerError(_:)");
    m_serverErrors.set(error.dbId, error);
    notifyServerErrorsUpdate();
}

std::optional<ErrorInfo> ServerCoherentCache::removeServerError(qint32 errorDbId)
{
    std::optional<ErrorInfo> removed = m_serverErrors.remove(errorDbId);
    if (removed)
        notifyServerErrorsUpdate();
    return removed;
}

} // namespace Lumora
