/*
 * Carries out the signals about errors, notifications, windows and log uploads. Error and
 * log-upload changes are awaited on their caches, so their failures travel back to the signal
 * handler. A user notification is instead started as a detached task that logs its own failure.
 * The window requests are posted to the notification hub and finish without suspending.
 */
#include "LumoraCore/ServerBridge/Signal/UtilitySignalHandler.h"

#include "LumoraCore/ServerBridge/Signal/DTOs/ErrorInfoSignal.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/LogUploadStatusSignal.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/NotificationSignal.h"
#include "LumoraCore/ServerBridge/Signal/SignalBodyDecoding.h"
#include "LumoraCore/ServerBridge/Signal/XPCSignalHandler.h"
#include "Platform/Async/Spawn.h"

namespace Lumora {

UtilitySignalHandler::UtilitySignalHandler(QuorvantixDI::SimpleResolvable *container)
    : m_coherentCache(std::nullopt, std::nullopt, container),
      m_logUploadStatusCache(std::nullopt, std::nullopt, container),
      m_notificationCenter(std::nullopt, std::nullopt, container),
      m_notificationHub(std::nullopt, std::nullopt, container), m_logger(Logger::xpcCategory(), *container)
{
}

QCoro::Task<> UtilitySignalHandler::handleShowNotification(SignalDocument document)
{
    // Decoded before anything is detached, so an unreadable body still fails this task and reaches
    // the signal handler.
    const auto signal =
        decodeSignalBody<NotificationSignal>(document, SignalError::Code::unableToGetNotificationFromSignal);
    // One identifier per signal, so the engine repeating a signal replaces its notification.
    Platform::UserNotificationRequest request{QLatin1String(kNotificationIdentifierPrefix) +
                                                  Lumora::description(signal.num) + u'_' + QString::number(signal.id),
                                              signal.body.title, signal.body.message};
    // Not waited for: a slow notification server must not hold up the signals behind this one.
    Platform::runDetached(post(m_notificationCenter.wrappedValue(), m_logger, std::move(request)),
                          QStringLiteral("user notification"));
    // Nothing is awaited here, but this statement makes the method a coroutine, so an exception
    // thrown above is stored in the returned task.
    co_return;
}

// Static and with parameters by value: the detached task can outlive the call that started it and
// even the handler, so the notification centre, logger and request must live in its own frame. A
// reference or a use of this could dangle.
QCoro::Task<> UtilitySignalHandler::post(std::shared_ptr<Platform::UserNotificationCenter> center, Logger logger,
                                         Platform::UserNotificationRequest request)
{
    try {
        co_await center->add(std::move(request));
    } catch (const std::exception &error) {
        // The failure stops here as a log line because no caller is waiting for this task.
        logger.error(QLatin1String(kNotificationFailed) + QString::fromUtf8(error.what()));
    }
}

QCoro::Task<> UtilitySignalHandler::handleError(SignalDocument document)
{
    // The extra callback logs the reason for a decoding failure, a detail that the SignalError
    // code alone does not carry.
    const auto signal = decodeSignalBody<ErrorInfoSignal>(
        document, SignalError::Code::unableToGetErrorInfoFromSignal,
        [this](const QString &reason) { m_logger.error(QLatin1String(kErrorAddedUndecodable) + reason); });
    const ErrorInfoMetadata &error = signal.body.errorInfo;
    // Reuses the prefix of the signal header line, so both lines of one signal can be found by the
    // same id, e.g. "#12 error added: syncDbId=3". The prefix contains an arrow, so it is read as
    // UTF-8 and not as Latin-1.
    m_logger.info(QString::fromUtf8(XPCSignalHandler::kSignalReceived) + QString::number(signal.id) +
                  QLatin1String(kErrorAdded) + QString::number(error.syncDbId) + QStringLiteral(" level=") +
                  Lumora::description(error.level) + QStringLiteral(" code=") + Lumora::description(error.exitCode) +
                  QStringLiteral(" cause=") + Lumora::description(error.exitCause));
    co_await m_coherentCache->addOrUpdateError(makeErrorInfo(error));
}

QCoro::Task<> UtilitySignalHandler::handleErrorRemoved(SignalDocument document)
{
    const auto signal =
        decodeSignalBody<ErrorRemovedSignal>(document, SignalError::Code::unableToGetErrorRemovedFromSignal);
    co_await m_coherentCache->removeError(signal.body.errorDbId);
}

// No document is passed: the signal number alone says what to do, and the whole set of errors is
// cleared.
QCoro::Task<> UtilitySignalHandler::handleErrorCleared()
{
    co_await m_coherentCache->clearErrors();
}

QCoro::Task<> UtilitySignalHandler::handleShowSettings()
{
    m_notificationHub->post(NotificationName::bringSettingsToFront());
    co_return;
}

QCoro::Task<> UtilitySignalHandler::handleShowSynthesis()
{
    m_notificationHub->post(NotificationName::bringAllWindowsToFront());
    co_return;
}

QCoro::Task<> UtilitySignalHandler::handleLogUploadStatusUpdated(SignalDocument document)
{
    const auto signal =
        decodeSignalBody<LogUploadStatusSignal>(document, SignalError::Code::unableToGetLogUploadStatusFromSignal);
    const LogUploadStatus status{signal.body.state, signal.body.percentage};
    // State 3 at 100 percent ends the line with "3 (100%)".
    const QString message = QLatin1String(kLogUploadStatusChanged) + QString::number(qint32(status.state)) +
                            QStringLiteral(" (") + QString::number(status.percentage) + QStringLiteral("%)");
    // States 3 and 6 are logged as information and 4 as an error. The remaining numbers, known or
    // not, go to debug level, which keeps frequent progress reports out of the normal log.
    switch (qint32(status.state)) {
    case 3:
    case 6:
        m_logger.info(message);
        break;
    case 4: // failed
        m_logger.error(message);
        break;
    default:
        m_logger.debug(message);
    }
    // The status is stored whatever its log level, so a failed upload reaches the cache too.
    co_await m_logUploadStatusCache->setLogUploadStatus(status);
}

} // namespace Lumora
