/*
 * Takes one raw signal from bytes to its effect and deals with whatever fails on the way. The
 * header is decoded first; its number selects the handler method, which receives the same parsed
 * document and reads the body from it. Failures from parsing, dispatch, body decoding and the
 * caches all come back to handleServerSignal. There they are logged, may lead to a cache refresh,
 * and are then reported to Sentry. They are not thrown on, so a bad signal does not fail the task
 * that the caller awaits.
 */
#include "LumoraCore/ServerBridge/Signal/XPCSignalHandler.h"

#include "LumoraCore/Sentry/SentryDebug.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/CacheError.h"
#include "LumoraCore/ServerBridge/Signal/SignalError.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/SignalMetadata.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/PropertyWrappers/Base64Helper.h"
#include "Platform/Async/FailureText.h"

namespace Lumora {

namespace {

// A signal about a user, account, drive or synchronisation the mirror does not hold means the
// mirror has drifted from the engine; a missing error or a misfiled one does not.
bool indicatesCacheInconsistency(std::exception_ptr failure)
{
    // An exception_ptr can only be examined by throwing it again, so the type is sorted out by the
    // catch clauses.
    try {
        std::rethrow_exception(failure);
    } catch (const CacheError &error) {
        switch (error.code()) {
        case CacheError::Code::userNotFound:
        case CacheError::Code::accountNotFound:
        case CacheError::Code::driveNotFound:
        case CacheError::Code::synchroNotFound:
            return true;
        // These are listed instead of using a default, so a compiler can warn when a new cache
        // code has not been classified.
        case CacheError::Code::errorNotFound:
        case CacheError::Code::notAServerError:
            return false;
        }
    } catch (...) {
    }
    // Reached by failures that are not a CacheError, such as a SignalError: an unreadable or
    // unsupported signal does not trigger a refresh.
    return false;
}

} // namespace

// The container is also kept as a plain pointer, because report() passes it to Sentry; it must
// outlive this handler.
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
    // The failure is carried out of the catch block because co_await is not allowed inside a
    // handler, and scheduling the refresh has to be awaited.
    std::exception_ptr failure;
    try {
        // The call itself must stand inside the try block: decodeAndUseServerSignal is an ordinary
        // function and can throw before it returns a task.
        co_await decodeAndUseServerSignal(std::move(data));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    m_logger.error(QString::fromUtf8(kSignalError) + Platform::failureText(failure));
    // Example: a SYNC_REMOVED signal whose synchronisation the cache does not hold, failing with
    // synchroNotFound, schedules a refresh; errorNotFound for a removed error is only logged and
    // reported.
    if (indicatesCacheInconsistency(failure))
        co_await m_cacheReconciler->scheduleRefresh();
    report(failure);
}

// Not a coroutine: it does its work at once and returns the handler's task, so errors found here
// are thrown straight to the caller and not stored in a task.
QCoro::Task<> XPCSignalHandler::decodeAndUseServerSignal(std::optional<QByteArray> data)
{
    // Only absent data counts as nil; an empty byte array goes on to the decoding below.
    if (!data)
        throw SignalError(SignalError::Code::nilData);
    SignalDocument signal(*data);
    SignalMetadata header;
    try {
        header = signal.decode<SignalMetadata>();
    } catch (...) {
        // Replaces the decoder's own exception with one that carries the raw text. This is why
        // data is still needed after the document has been built from it.
        throw SignalError::unableToParseMetadata(Base64Helper::decodeUtf8(*data).value_or(QString()));
    }
    // Written before dispatch, so a signal that turns out to be unsupported still leaves its
    // number and id in the log.
    m_logger.log(QString::fromUtf8(kSignalReceived) + QString::number(header.id) + u' ' + description(header.num));
    // The document is moved along and ends up in the handler coroutine's by-value parameter. A
    // reference to this local would dangle as soon as the function returns.
    return dispatch(header.num, std::move(signal));
}

// Also an ordinary function that returns the chosen handler's task unchanged. Added and updated
// signals share a method for users, accounts, drives and synchronisations.
QCoro::Task<> XPCSignalHandler::dispatch(SignalNum num, SignalDocument signal)
{
    switch (num) {
    case SignalNum::USER_ADDED:
    case SignalNum::USER_UPDATED:
        return m_userHandler->handleUser(std::move(signal));
    case SignalNum::USER_REMOVED:
        return m_userHandler->handleUserRemoved(std::move(signal));
    case SignalNum::ACCOUNT_ADDED:
    case SignalNum::ACCOUNT_UPDATED:
        return m_accountHandler->handleAccountAddedOrUpdated(std::move(signal));
    case SignalNum::ACCOUNT_REMOVED:
        return m_accountHandler->handleAccountRemoved(std::move(signal));
    case SignalNum::DRIVE_ADDED:
    case SignalNum::DRIVE_UPDATED:
        return m_driveHandler->handleDriveAddedOrUpdated(std::move(signal));
    case SignalNum::DRIVE_REMOVED:
        return m_driveHandler->handleDriveRemoved(std::move(signal));
    case SignalNum::SYNC_ADDED:
    case SignalNum::SYNC_UPDATED:
        return m_synchroHandler->handleSyncAddedOrUpdated(std::move(signal));
    case SignalNum::SYNC_REMOVED:
        return m_synchroHandler->handleSyncRemoved(std::move(signal));
    case SignalNum::SYNC_PROGRESSINFO:
        return m_synchroHandler->handleSyncProgress(std::move(signal));
    case SignalNum::SYNC_COMPLETEDITEM:
        return m_synchroHandler->handleSyncCompleted(std::move(signal));
    case SignalNum::SYNC_NOTIFY_MANY_DELETES:
        return m_synchroHandler->handleNotifyManyDeletes(std::move(signal));
    case SignalNum::UPDATER_SHOW_DIALOG:
        return m_updaterSignalHandler->handleShowDialog(std::move(signal));
    case SignalNum::UPDATER_STATE_CHANGED:
        return m_updaterSignalHandler->handleStateChanged(std::move(signal));
    case SignalNum::UTILITY_SHOW_NOTIFICATION:
        return m_utilitySignalHandler->handleShowNotification(std::move(signal));
    case SignalNum::UTILITY_ERROR_ADDED:
        return m_utilitySignalHandler->handleError(std::move(signal));
    case SignalNum::UTILITY_ERROR_REMOVED:
        return m_utilitySignalHandler->handleErrorRemoved(std::move(signal));
    // This signal and the two window requests below are complete without a body, so the document
    // is dropped.
    case SignalNum::UTILITY_ERRORS_CLEARED:
        return m_utilitySignalHandler->handleErrorCleared();
    case SignalNum::UTILITY_SHOW_SETTINGS:
        return m_utilitySignalHandler->handleShowSettings();
    case SignalNum::UTILITY_SHOW_SYNTHESIS:
        return m_utilitySignalHandler->handleShowSynthesis();
    case SignalNum::UTILITY_LOG_UPLOAD_STATUS_UPDATED:
        return m_utilitySignalHandler->handleLogUploadStatusUpdated(std::move(signal));
    default:
        // Known to the engine but not acted on here, or unknown altogether.
        throw SignalError::unsupported(num);
    }
}

// The failure is passed on as an exception_ptr, so its original type and text remain available to
// the capture call.
void XPCSignalHandler::report(std::exception_ptr failure)
{
    SentryDebug::captureError(QString::fromLatin1(kErrorProcessingSignal), failure, *m_container);
}

} // namespace Lumora
