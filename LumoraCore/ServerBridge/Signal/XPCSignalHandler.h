#pragma once

#include "LumoraCore/Logging/Logger.h"
#include "LumoraCore/ServerBridge/Cache/CacheReconciling.h"
#include "LumoraCore/ServerBridge/Signal/AccountSignalHandling.h"
#include "LumoraCore/ServerBridge/Signal/DriveSignalHandling.h"
#include "LumoraCore/ServerBridge/Signal/SynchroSignalHandling.h"
#include "LumoraCore/ServerBridge/Signal/UpdaterSignalHandling.h"
#include "LumoraCore/ServerBridge/Signal/UserSignalHandling.h"
#include "LumoraCore/ServerBridge/Signal/UtilitySignalHandling.h"
#include "LumoraCore/ServerBridge/Signal/XPCSignalHandlerProtocol.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/SignalNum.h"
#include "QuorvantixDI/LazyInjectService.h"

namespace Lumora {

// Parses a signal once, reads its header, logs it and hands the parsed signal to the handler of
// its kind, which reads its body from the same tree. Every failure ends here: it is logged, reported, and when it shows
// the coherent cache has drifted from the engine, a rebuild of the cache is scheduled first. The next signal is never
// held up.
class XPCSignalHandler final : public XPCSignalHandlerProtocol {
public:
    static constexpr char kSignalReceived[] = "[LM] [Signal ←] #";
    // Followed at once, without a space, by the error's text.
    static constexpr char kSignalError[] = "[LM] signal error :";
    static constexpr char kErrorProcessingSignal[] = "Error processing Signal";

    explicit XPCSignalHandler(QuorvantixDI::SimpleResolvable *container);

    QCoro::Task<> handleServerSignal(std::optional<QByteArray> data) override;

private:
    // Not coroutines: each throws at once what stops it before a handler runs, and hands back
    // the handler's own task, with no frame of its own around it.
    QCoro::Task<> decodeAndUseServerSignal(std::optional<QByteArray> data);
    QCoro::Task<> dispatch(SignalNum num, SignalDocument signal);
    void report(std::exception_ptr failure);

    QuorvantixDI::SimpleResolvable *m_container;
    Logger m_logger;
    QuorvantixDI::LazyInjectService<UserSignalHandling> m_userHandler;
    QuorvantixDI::LazyInjectService<AccountSignalHandling> m_accountHandler;
    QuorvantixDI::LazyInjectService<DriveSignalHandling> m_driveHandler;
    QuorvantixDI::LazyInjectService<SynchroSignalHandling> m_synchroHandler;
    QuorvantixDI::LazyInjectService<UtilitySignalHandling> m_utilitySignalHandler;
    QuorvantixDI::LazyInjectService<UpdaterSignalHandling> m_updaterSignalHandler;
    QuorvantixDI::LazyInjectService<CacheReconciling> m_cacheReconciler;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::XPCSignalHandler, "XPCSignalHandler");
