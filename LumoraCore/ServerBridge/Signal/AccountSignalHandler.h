#pragma once

#include "LumoraCore/ServerBridge/Cache/Protocols/CoherentCache.h"
#include "LumoraCore/ServerBridge/Signal/AccountSignalHandling.h"
#include "QuorvantixDI/LazyInjectService.h"

namespace Lumora {

// ACCOUNT_ADDED, ACCOUNT_UPDATED and ACCOUNT_REMOVED. An account is stored whole, so an update
// leaves it without drives until drive signals or a refresh bring them back, as the engine
// sends them.
class AccountSignalHandler final : public AccountSignalHandling {
public:
    explicit AccountSignalHandler(QuorvantixDI::SimpleResolvable *container);

    QCoro::Task<> handleAccountAddedOrUpdated(SignalDocument document) override;
    QCoro::Task<> handleAccountRemoved(SignalDocument document) override;

private:
    QuorvantixDI::LazyInjectService<CoherentCache> m_coherentCache;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::AccountSignalHandler, "AccountSignalHandler");
