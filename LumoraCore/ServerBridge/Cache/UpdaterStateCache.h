#pragma once

#include "LumoraCore/ServerBridge/Cache/UpdaterCache.h"
#include "LumoraCore/ServerBridge/Cache/UpdaterCacheObservable.h"
#include "Platform/Reactive/PassthroughSubject.h"

namespace Lumora {

// Relays the updater's state changes and its requests to show the update dialog. The
// publishers carry events only: a late subscriber reads the state with getUpdateState().
class UpdaterStateCache final : public UpdaterCache, public UpdaterCacheObservable {
public:
    // Announces every state, also a repeated one.
    QCoro::Task<> setUpdateState(LMC::UpdateState state) override;
    QCoro::Task<std::optional<LMC::UpdateState>> getUpdateState() override;
    // Lost when nobody listens; nothing is kept.
    QCoro::Task<> requestShowUpdateDialog(VersionInfo versionInfo) override;

    Platform::Publisher<LMC::UpdateState> updateStatePublisher() const override
    {
        return m_updateStateSubject.publisher();
    }
    Platform::Publisher<VersionInfo> showUpdateDialogPublisher() const override
    {
        return m_showUpdateDialogSubject.publisher();
    }

private:
    std::optional<LMC::UpdateState> m_updateState;
    Platform::PassthroughSubject<LMC::UpdateState> m_updateStateSubject;
    Platform::PassthroughSubject<VersionInfo> m_showUpdateDialogSubject;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::UpdaterStateCache, "UpdaterStateCache");
