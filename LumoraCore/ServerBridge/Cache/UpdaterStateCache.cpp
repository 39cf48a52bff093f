/*
 * Keeps the last update state for later reads and passes states and dialog requests straight on to
 * subscribers.
 */
#include "LumoraCore/ServerBridge/Cache/UpdaterStateCache.h"

namespace Lumora {

QCoro::Task<> UpdaterStateCache::setUpdateState(LMC::UpdateState state)
{
    // Stored before it is sent, so a subscriber calling getUpdateState() from its handler reads
    // the new state.
    m_updateState = state;
    m_updateStateSubject.send(state);
    co_return;
}

QCoro::Task<std::optional<LMC::UpdateState>> UpdaterStateCache::getUpdateState()
{
    co_return std::optional<LMC::UpdateState>(m_updateState);
}

QCoro::Task<> UpdaterStateCache::requestShowUpdateDialog(VersionInfo versionInfo)
{
    m_showUpdateDialogSubject.send(versionInfo);
    co_return;
}

} // namespace Lumora
