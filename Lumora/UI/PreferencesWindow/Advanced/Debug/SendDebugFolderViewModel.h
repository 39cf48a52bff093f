#pragma once

#include "Lumora/UI/PreferencesWindow/Advanced/Debug/LogUploadSessionTracker.h"
#include "LumoraCoreUI/Widgets/Bindings/Binding.h"
#include "Platform/Async/TaskGuard.h"
#include "Platform/Reactive/Cancellable.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class MatomoUtils;

// The support-log sheet's state: starts an upload of the engine's logs, follows the statuses the
// engine pushes and cancels on request. The sheet only shows it; closing and the error alert are
// asked for through signals. GUI thread only.
class SendDebugFolderViewModel final : public QObject {
    Q_OBJECT

public:
    // The log lines, exactly.
    static QString requestedLine(bool includeArchivedLogs);
    static QString acceptedLine();
    static QString requestFailedLine();
    static QString ignoredLine(qint32 state);
    static QString cancellationRequestedLine();
    static QString cancellationAcceptedLine();
    static QString cancellationFailedLine();

    // The status cache, the analytics, the logger and the engine's jobs come from the container;
    // statuses start arriving on the next turn, the cache's last one first.
    SendDebugFolderViewModel(QuorvantixDI::SimpleResolvable &container, QObject *parent);

    bool shouldOnlySendLastSession() const { return m_shouldOnlySendLastSession; }
    void setShouldOnlySendLastSession(bool value);
    bool isStartingDebugFolderUpload() const { return m_isStartingDebugFolderUpload; }
    // The Send button's loading flag.
    Binding<bool> isStartingDebugFolderUploadBinding();
    bool isSendingDebugFolder() const { return m_isSendingDebugFolder; }
    bool isSendEnabled() const { return !m_isSendingDebugFolder && !m_isStartingDebugFolderUpload; }
    const std::optional<LogUploadStatus> &logUploadStatus() const { return m_logUploadStatus; }
    double progressValue() const { return LogUploadSessionTracker::progressValue(m_logUploadStatus); }

    // The Send button's action: records the press, then starts the upload.
    QCoro::Task<> send();
    // Cancel or Escape: records it, then closes at once when idle, or after the engine has
    // answered the cancel request while an upload runs.
    void cancel();

    void handleLogUploadStatus(const LogUploadStatus &status);

Q_SIGNALS:
    void changed();
    void dismissRequested();
    // The debug page raises its generic error alert.
    void errorRaised();

private:
    static QCoro::Task<> sendFolder(Platform::GuardedOwner<SendDebugFolderViewModel> self);
    static QCoro::Task<> cancelUpload(Platform::GuardedOwner<SendDebugFolderViewModel> self);
    void logInfo(const QString &line) const;
    void logWarning(const QString &line) const;

    QuorvantixDI::SimpleResolvable &m_container;
    std::shared_ptr<MatomoUtils> m_matomo;
    bool m_shouldOnlySendLastSession = false;
    bool m_isStartingDebugFolderUpload = false;
    bool m_isSendingDebugFolder = false;
    std::optional<LogUploadStatus> m_logUploadStatus;
    LogUploadSessionTracker m_uploadSessionTracker;
    Platform::Cancellable m_subscription;
};

} // namespace Lumora
