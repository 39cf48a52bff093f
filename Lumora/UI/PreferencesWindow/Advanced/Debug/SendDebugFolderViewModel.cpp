/*
 * Runs a support-log upload as coroutines beside a stream of pushed statuses. The answer to the
 * send request tells only whether it was accepted; progress and the end arrive in
 * handleLogUploadStatus, where the session tracker decides what each status means. Both paths
 * write m_isSendingDebugFolder, and cancel reads it to choose between closing at once and asking
 * the engine first. The coroutines hold a guarded owner and test it after each co_await, since the
 * sheet may go while the engine answers.
 */
#include "Lumora/UI/PreferencesWindow/Advanced/Debug/SendDebugFolderViewModel.h"

#include "LumoraCore/Logging/Logger.h"
#include "LumoraCore/ServerBridge/Cache/LogUploadStatusCacheObservable.h"
#include "LumoraCore/ServerBridge/Jobs/UtilityJobs.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "Platform/Async/Spawn.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

QString SendDebugFolderViewModel::requestedLine(bool includeArchivedLogs)
{
    return QStringLiteral("[LM] Support log upload requested includeArchivedLogs=") +
           (includeArchivedLogs ? QStringLiteral("true") : QStringLiteral("false"));
}

QString SendDebugFolderViewModel::acceptedLine()
{
    return QStringLiteral("[LM] Support log upload request accepted");
}

QString SendDebugFolderViewModel::requestFailedLine()
{
    return QStringLiteral("[LM] Support log upload request failed");
}

QString SendDebugFolderViewModel::ignoredLine(qint32 state)
{
    return QStringLiteral("[LM] Support log upload status ignored state=") + QString::number(state);
}

QString SendDebugFolderViewModel::cancellationRequestedLine()
{
    return QStringLiteral("[LM] Support log upload cancellation requested");
}

QString SendDebugFolderViewModel::cancellationAcceptedLine()
{
    return QStringLiteral("[LM] Support log upload cancellation accepted");
}

QString SendDebugFolderViewModel::cancellationFailedLine()
{
    return QStringLiteral("[LM] Support log upload cancellation failed; dismissing dialog");
}

SendDebugFolderViewModel::SendDebugFolderViewModel(QuorvantixDI::SimpleResolvable &container, QObject *parent)
    : QObject(parent), m_container(container), m_matomo(container.resolve<MatomoUtils>())
{
    // The handler captures a bare this, so the subscription is held by the model. As the last
    // member declared it is destroyed first, before the tracker and the status that the handler
    // uses.
    m_subscription =
        container.resolve<LogUploadStatusCacheObservable>()->logUploadStatusPublisher().receiveOnMain().sink(
            [this](const LogUploadStatus &status) { handleLogUploadStatus(status); });
}

void SendDebugFolderViewModel::setShouldOnlySendLastSession(bool value)
{
    if (value == m_shouldOnlySendLastSession)
        return;
    m_shouldOnlySendLastSession = value;
    Q_EMIT changed();
}

Binding<bool> SendDebugFolderViewModel::isStartingDebugFolderUploadBinding()
{
    return Binding<bool>(
        this, [this] { return m_isStartingDebugFolderUpload; },
        [this](const bool &value) {
            m_isStartingDebugFolderUpload = value;
            Q_EMIT changed();
        });
}

// Not a coroutine itself: the press is recorded within the call, and the task returned is
// sendFolder's, which works on a guarded owner instead of this.
QCoro::Task<> SendDebugFolderViewModel::send()
{
    m_matomo->track(MatomoUtils::EventCategory::advancedSettingsPage(), MatomoUtils::UserAction::click,
                    QStringLiteral("sendLogToSupport"));
    return sendFolder(Platform::GuardedOwner<SendDebugFolderViewModel>(this, m_container.lifetime()));
}

void SendDebugFolderViewModel::cancel()
{
    m_matomo->track(MatomoUtils::EventCategory::advancedSettingsPage(), MatomoUtils::UserAction::click,
                    QStringLiteral("cancelLogToSupport"));
    if (!m_isSendingDebugFolder) {
        Q_EMIT dismissRequested();
        return;
    }
    // cancel returns nothing that could be awaited, so the request runs as a task of its own. It
    // starts on a later turn, when the model may have gone, hence the owner test at the head of
    // cancelUpload.
    Platform::spawnNextTurn([self = Platform::GuardedOwner<SendDebugFolderViewModel>(
                                 this, m_container.lifetime())] { return cancelUpload(self); },
                            QStringLiteral("cancelLogToSupport"));
}

void SendDebugFolderViewModel::handleLogUploadStatus(const LogUploadStatus &status)
{
    const LogUploadStatusEffect effect = m_uploadSessionTracker.handle(status);
    // An ignored status changes no state and emits no signal; it leaves only a log line.
    if (effect == LogUploadStatusEffect::ignore) {
        Logger(Logger::generalCategory(), m_container).log(ignoredLine(qint32(status.state)));
        return;
    }
    m_logUploadStatus = status;
    // Every other effect, reset included, ends the sending state. The fields are written before
    // changed goes out, so that its listeners read the new values; reset then asks for neither
    // closing nor an alert.
    m_isSendingDebugFolder = effect == LogUploadStatusEffect::inProgress;
    Q_EMIT changed();
    if (effect == LogUploadStatusEffect::completed || effect == LogUploadStatusEffect::cancelled)
        Q_EMIT dismissRequested();
    else if (effect == LogUploadStatusEffect::failed)
        Q_EMIT errorRaised();
}

QCoro::Task<> SendDebugFolderViewModel::sendFolder(Platform::GuardedOwner<SendDebugFolderViewModel> self)
{
    // The check box asks for less and the job's argument for more, hence the negation: unchecked
    // gives includeArchivedLogs=true.
    const bool includeArchivedLogs = !self->m_shouldOnlySendLastSession;
    self->logInfo(requestedLine(includeArchivedLogs));
    // Clears what an earlier attempt left: progress falls back to 0 and the tracker waits for a
    // new in-progress status. After the await this could wipe out statuses that came in meanwhile.
    self->m_logUploadStatus.reset();
    self->m_uploadSessionTracker.prepareForUpload();
    self->m_isSendingDebugFolder = true;
    Q_EMIT self->changed();
    QuorvantixDI::SimpleResolvable &container = self->m_container;
    // An exception just leaves this false, so one owner test below serves both outcomes before
    // either touches the model.
    bool accepted = false;
    try {
        co_await UtilityJobs(&container).sendLogToSupport(includeArchivedLogs);
        accepted = true;
    } catch (...) {
    }
    if (!self)
        co_return;
    // Acceptance does not clear m_isSendingDebugFolder; that is left to a pushed status that ends
    // the upload.
    if (accepted) {
        self->logInfo(acceptedLine());
        co_return;
    }
    self->logWarning(requestFailedLine());
    // No upload is running after a refused request, so the flag set before the await is taken back
    // and Send can be used again.
    self->m_isSendingDebugFolder = false;
    Q_EMIT self->changed();
    Q_EMIT self->errorRaised();
}

QCoro::Task<> SendDebugFolderViewModel::cancelUpload(Platform::GuardedOwner<SendDebugFolderViewModel> self)
{
    if (!self)
        co_return;
    self->logInfo(cancellationRequestedLine());
    QuorvantixDI::SimpleResolvable &container = self->m_container;
    bool accepted = false;
    try {
        co_await UtilityJobs(&container).cancelLogToSupport();
        accepted = true;
    } catch (...) {
    }
    if (!self)
        co_return;
    if (accepted)
        self->logInfo(cancellationAcceptedLine());
    else
        self->logWarning(cancellationFailedLine());
    // Both outcomes close the sheet, so a refused cancel request does not hold the user in it.
    Q_EMIT self->dismissRequested();
}

void SendDebugFolderViewModel::logInfo(const QString &line) const
{
    Logger(Logger::generalCategory(), m_container).info(line);
}

void SendDebugFolderViewModel::logWarning(const QString &line) const
{
    Logger(Logger::generalCategory(), m_container).warning(line);
}

} // namespace Lumora
