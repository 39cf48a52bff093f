#pragma once

#include "LumoraCore/ServerBridge/Cache/Protocols/CoherentCache.h"
#include "LumoraCore/ServerBridge/Signal/UserSignalHandling.h"
#include "QuorvantixDI/LazyInjectService.h"

namespace Lumora {

// USER_ADDED, USER_UPDATED and USER_REMOVED. Added and updated take the same path: the user's
// own fields are stored, its accounts and available drives stay as the cache has them.
class UserSignalHandler final : public UserSignalHandling {
public:
    explicit UserSignalHandler(QuorvantixDI::SimpleResolvable *container);

    QCoro::Task<> handleUser(SignalDocument document) override;
    QCoro::Task<> handleUserRemoved(SignalDocument document) override;

private:
    QuorvantixDI::LazyInjectService<CoherentCache> m_coherentCache;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::UserSignalHandler, "UserSignalHandler");
