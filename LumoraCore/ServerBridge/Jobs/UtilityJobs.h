#pragma once

#include "LumoraCore/Models/Engine/EngineEnumerations.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilityCheckMacOsPermissionsResponse.h"
#include "LumoraCore/ServerBridge/Jobs/JobQueryFetcher.h"

#include <stdexcept>

namespace Lumora {

// The engine's miscellaneous services: checks on a folder for a new synchronisation, the small
// state the engine keeps for the front end, launch at login, the log upload to support, the
// permissions and the Nimbra extension, and quitting the engine. Nothing here touches a cache.
class UtilityJobs {
public:
    // The one failure a utility job raises itself.
    class UtilityError : public std::runtime_error {
    public:
        enum class Code { noGoodNewSynchPath };

        // The engine found no good path for a new synchronisation; message is its explanation.
        static UtilityError noGoodNewSynchPath(const QString &message) { return UtilityError(message); }

        Code code() const { return Code::noGoodNewSynchPath; }
        const QString &message() const { return m_message; }

    private:
        explicit UtilityError(const QString &message);

        QString m_message;
    };

    explicit UtilityJobs(QuorvantixDI::SimpleResolvable *container);

    // Raw value 2 is the on-demand mode; values without a name come back unchanged.
    QCoro::Task<LMC::VirtualFileMode> getBestVirtualFileSystemMode(QString path) const;
    // The engine's path as it answered it, or UtilityError when it explains why there is none.
    QCoro::Task<QString> getGoodPathForNewSynchro(QString basePath) const;
    QCoro::Task<bool> isPathValidFor(QString path, LMC::SyncConfiguration syncConfiguration) const;
    QCoro::Task<> activateLoadInfo() const;
    QCoro::Task<> checkCommStatus() const;
    QCoro::Task<bool> hasSystemLaunchOnStartup() const;
    QCoro::Task<bool> hasLaunchOnStartup() const;
    QCoro::Task<> setLaunchOnStartup(bool enabled) const;
    QCoro::Task<> setAppState(LMC::AppStateKey key, QString value) const;
    // Whatever text the engine answers, the empty text included.
    QCoro::Task<QString> getAppState(LMC::AppStateKey key) const;
    // Returns once the engine has taken the request; the upload's course arrives as signals.
    QCoro::Task<> sendLogToSupport(bool includeArchivedLogs) const;
    QCoro::Task<> cancelLogToSupport() const;
    QCoro::Task<> crash() const;
    QCoro::Task<> quit() const;
    QCoro::Task<> sendAppStartTrace() const;
    QCoro::Task<> installNimbraExtension() const;
    QCoro::Task<UtilityCheckMacOsPermissionsResponse> checkMacOsPermissions() const;

private:
    QCoro::Task<> sendEmpty(RequestNum num) const;

    JobQueryFetcher m_queryFetcher;
};

} // namespace Lumora
