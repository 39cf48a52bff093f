#include "LumoraCore/ServerBridge/Signal/XPCSignalHandler.h"

#include "LumoraCore/Sentry/SentryDebug.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/CacheError.h"
#include "LumoraCore/ServerBridge/Signal/SignalError.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/SignalMetadata.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/PropertyWrappers/Base64Helper.h"
#include "LumoraCore/Utils/Json/JsonDocument.h"
#include "Platform/Async/FailureText.h"

namespace Lumora {

namespace {

// A signal about a user, account, drive or synchronisation the mirror does not hold means the
// mirror has drifted from the engine; a missing error or a misfiled one does not.
bool indicatesCacheInconsistency(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const CacheError &error) {
        switch (error.code()) {
        case CacheError::Code::userNotFound:
        case CacheError::Code::accountNotFound:
        case CacheError::Code::driveNotFound:
        case CacheError::Code::synchroNotFound:
            return true;
        case CacheError::Code::errorNotFound:
        case CacheError::Code::notAServerError:
            return false;
        }
    } catch (...) {
    }
    return false;
}

} // namespace

XPCSignalHandler::XPCSignalHandler(QuorvantixDI::SimpleResolvable *container)
    : m_container(container), m_logger(Logger::xpcCategory(), *container),
      m_userHandler(std::nullopt, std::nullopt, container), m_accountHandler(std::nullopt, std::nullopt, container),
      m_driveHandler(std::nullopt, std::nullopt, container), m_synchroHandler(std::nullopt, std::nullopt, container),
      m_utilitySignalHandler(std::nullopt, std::nullopt, container),
      m_updaterSignalHandler(std::nullopt, std::nullopt, container),
      m_cacheReconciler(std::nullopt, std::nullopt, container)
{
}

QCoro::Task<> XPCSignalHandler::handleServerSignal(std::optional<QByteArray> data)
{
    std::exception_ptr failure;
    try {
        co_await decodeAndUseServerSignal(std::move(data));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    m_logger.error(QString::fromUtf8(kSignalError) + Platform::failureText(failure));
    if (indicatesCacheInconsistency(failure))
        co_await m_cacheReconciler->scheduleRefresh();
    report(failure);
}

QCoro::Task<> XPCSignalHandler::decodeAndUseServerSignal(std::optional<QByteArray> data)
{
    if (!data)
        throw SignalError(SignalError::Code::nilData);
    SignalMetadata header;
    try {
        header = JsonDocument::parse(*data).decode<SignalMetadata>();
    } catch (...) {
        throw SignalError::unableToParseMetadata(Base64Helper::decodeUtf8(*data).value_or(QString()));
    }
    m_logger.log(QString::fromUtf8(kSignalReceived) + QString::number(header.id) + u' ' + description(header.num));
    co_await dispatch(header.num, *data);
}

QCoro::Task<> XPCSignalHandler::dispatch(SignalNum num, QByteArray data)
{
    switch (num) {
    case SignalNum::USER_ADDED:
    case SignalNum::USER_UPDATED:
        co_await m_userHandler->handleUser(data);
        co_return;
    case SignalNum::USER_REMOVED:
        co_await m_userHandler->handleUserRemoved(data);
        co_return;
    case SignalNum::ACCOUNT_ADDED:
    case SignalNum::ACCOUNT_UPDATED:
        co_await m_accountHandler->handleAccountAddedOrUpdated(data);
        co_return;
    case SignalNum::ACCOUNT_REMOVED:
        co_await m_accountHandler->handleAccountRemoved(data);
        co_return;
    case SignalNum::DRIVE_ADDED:
    case SignalNum::DRIVE_UPDATED:
        co_await m_driveHandler->handleDriveAddedOrUpdated(data);
        co_return;
    case SignalNum::DRIVE_REMOVED:
        co_await m_driveHandler->handleDriveRemoved(data);
        co_return;
    case SignalNum::SYNC_ADDED:
    case SignalNum::SYNC_UPDATED:
        co_await m_synchroHandler->handleSyncAddedOrUpdated(data);
        co_return;
    case SignalNum::SYNC_REMOVED:
        co_await m_synchroHandler->handleSyncRemoved(data);
        co_return;
    case SignalNum::SYNC_PROGRESSINFO:
        co_await m_synchroHandler->handleSyncProgress(data);
        co_return;
    case SignalNum::SYNC_COMPLETEDITEM:
        co_await m_synchroHandler->handleSyncCompleted(data);
        co_return;
    case SignalNum::SYNC_NOTIFY_MANY_DELETES:
        co_await m_synchroHandler->handleNotifyManyDeletes(data);
        co_return;
    case SignalNum::UPDATER_SHOW_DIALOG:
        co_await m_updaterSignalHandler->handleShowDialog(data);
        co_return;
    case SignalNum::UPDATER_STATE_CHANGED:
        co_await m_updaterSignalHandler->handleStateChanged(data);
        co_return;
    case SignalNum::UTILITY_SHOW_NOTIFICATION:
        co_await m_utilitySignalHandler->handleShowNotification(data);
        co_return;
    case SignalNum::UTILITY_ERROR_ADDED:
        co_await m_utilitySignalHandler->handleError(data);
        co_return;
    case SignalNum::UTILITY_ERROR_REMOVED:
        co_await m_utilitySignalHandler->handleErrorRemoved(data);
        co_return;
    case SignalNum::UTILITY_ERRORS_CLEARED:
        co_await m_utilitySignalHandler->handleErrorCleared();
        co_return;
    case SignalNum::UTILITY_SHOW_SETTINGS:
        co_await m_utilitySignalHandler->handleShowSettings();
        co_return;
    case SignalNum::UTILITY_SHOW_SYNTHESIS:
        co_await m_utilitySignalHandler->handleShowSynthesis();
        co_return;
    case SignalNum::UTILITY_LOG_UPLOAD_STATUS_UPDATED:
        co_await m_utilitySignalHandler->handleLogUploadStatusUpdated(data);
        co_return;
    default:
        // Known to the engine but not acted on here, or unknown altogether.
        throw SignalError::unsupported(num);
    }
}

void XPCSignalHandler::report(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        SentryDebug::captureError(QString::fromLatin1(kErrorProcessingSignal), error, *m_container);
    } catch (...) {
        SentryDebug::captureError(QString::fromLatin1(kErrorProcessingSignal), std::runtime_error("unknown error"),
                                  *m_container);
    }
}

} // namespace Lumora
