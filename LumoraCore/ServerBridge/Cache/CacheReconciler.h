#pragma once

#include "LumoraCore/Logging/Logger.h"
#include "LumoraCore/ServerBridge/Cache/CacheReconciling.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/CoherentCache.h"
#include "Platform/Async/Clock.h"
#include "QuorvantixDI/LazyInjectService.h"

#include <memory>

namespace Lumora {

// Rebuilds the coherent cache after signals showed it has drifted from the engine. Requests
// are coalesced: the first one schedules a refresh after the delay, and every request made
// until that refresh has finished is absorbed by it. A failed refresh is logged and not
// retried; the next request starts a new cycle. Lives on the GUI thread.
class CacheReconciler final : public CacheReconciling {
public:
    static constexpr char kStarted[] = "[LM] Cache reconciliation started reason=signalInconsistency";
    static constexpr char kCompleted[] = "[LM] Cache reconciliation refresh completed durationMs=";
    static constexpr char kFailed[] = "[LM] cache reconcile refresh failed: ";

    // The coherent cache is resolved from the container on the first refresh.
    explicit CacheReconciler(quint64 delayNanoseconds, std::shared_ptr<Platform::Clock> clock,
                             QuorvantixDI::SimpleResolvable *container);

    QCoro::Task<> scheduleRefresh() override;

private:
    // Shared with the scheduled refresh, which ends quietly when the reconciler is gone.
    struct State {
        QuorvantixDI::LazyInjectService<CoherentCache> coherentCache;
        std::shared_ptr<Platform::Clock> clock;
        Logger cacheLogger;
        Logger xpcLogger;
        bool pendingRefresh = false;
        Platform::Cancellable sleep;
    };

    static QCoro::Task<> performRefresh(std::weak_ptr<State> weakState);

    Platform::Duration m_delay;
    std::shared_ptr<State> m_state;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::CacheReconciler, "CacheReconciler");
