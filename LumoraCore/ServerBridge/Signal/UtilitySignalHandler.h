#pragma once

#include "LumoraCore/Extensions/NotificationHub.h"
#include "LumoraCore/Logging/Logger.h"
#include "LumoraCore/ServerBridge/Cache/LogUploadStatusCaching.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/CoherentCache.h"
#include "LumoraCore/ServerBridge/Signal/UtilitySignalHandling.h"
#include "Platform/Notifications/UserNotificationCenter.h"
#include "QuorvantixDI/LazyInjectService.h"

namespace Lumora {

// The engine's errors (added, removed, cleared), its notifications for the user, its requests
// to bring the settings or the main window to the front, and the progress of a log upload.
class UtilitySignalHandler final : public UtilitySignalHandling {
public:
    static constexpr char kNotificationIdentifierPrefix[] = "lumora_notification_";
    static constexpr char kNotificationFailed[] = "[LM] Failed to post user notification: ";
    static constexpr char kErrorAddedUndecodable[] = "[LM] Failed to decode error-added signal: ";
    // Follows the signal header line's "[LM] [Signal ←] #<id>".
    static constexpr char kErrorAdded[] = " error added: syncDbId=";
    static constexpr char kLogUploadStatusChanged[] = "[LM] Log upload status changed: ";

    explicit UtilitySignalHandler(QuorvantixDI::SimpleResolvable *container);

    // Handed to the desktop at once and not waited for; a failed post is logged when the desktop
    // answers, and the signal counts as handled either way.
    QCoro::Task<> handleShowNotification(SignalDocument document) override;
    QCoro::Task<> handleError(SignalDocument document) override;
    QCoro::Task<> handleErrorRemoved(SignalDocument document) override;
    QCoro::Task<> handleErrorCleared() override;
    // Observers of the two window notifications have run when these return.
    QCoro::Task<> handleShowSettings() override;
    QCoro::Task<> handleShowSynthesis() override;
    QCoro::Task<> handleLogUploadStatusUpdated(SignalDocument document) override;

private:
    static QCoro::Task<> post(std::shared_ptr<Platform::UserNotificationCenter> center, Logger logger,
                              Platform::UserNotificationRequest request);

    QuorvantixDI::LazyInjectService<CoherentCache> m_coherentCache;
    QuorvantixDI::LazyInjectService<LogUploadStatusCaching> m_logUploadStatusCache;
    QuorvantixDI::LazyInjectService<Platform::UserNotificationCenter> m_notificationCenter;
    QuorvantixDI::LazyInjectService<NotificationHub> m_notificationHub;
    Logger m_logger;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::UtilitySignalHandler, "UtilitySignalHandler");
