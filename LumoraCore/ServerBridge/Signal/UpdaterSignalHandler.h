#pragma once

#include "LumoraCore/Logging/Logger.h"
#include "LumoraCore/ServerBridge/Cache/UpdaterCache.h"
#include "LumoraCore/ServerBridge/Signal/UpdaterSignalHandling.h"
#include "QuorvantixDI/LazyInjectService.h"

namespace Lumora {

// UPDATER_SHOW_DIALOG and UPDATER_STATE_CHANGED, relayed to the updater cache.
class UpdaterSignalHandler final : public UpdaterSignalHandling {
public:
    static constexpr char kUpdateAvailable[] = "[LM] Update available: ";
    static constexpr char kStateChanged[] = "[LM] Updater state changed: ";

    explicit UpdaterSignalHandler(QuorvantixDI::SimpleResolvable *container);

    QCoro::Task<> handleShowDialog(SignalDocument document) override;
    // Logged at error level for the download and update errors (7, 8), warning for the check
    // error (6), info otherwise.
    QCoro::Task<> handleStateChanged(SignalDocument document) override;

private:
    QuorvantixDI::LazyInjectService<UpdaterCache> m_updaterCache;
    Logger m_logger;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::UpdaterSignalHandler, "UpdaterSignalHandler");
