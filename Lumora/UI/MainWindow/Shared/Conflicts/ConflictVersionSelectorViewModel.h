#pragma once

#include "Lumora/Services/ConflictResolving.h"
#include "Lumora/UI/MainWindow/Shared/Conflicts/ConflictInfo.h"
#include "Lumora/UI/MainWindow/Shared/Conflicts/ConflictType.h"
#include "LumoraCore/SynchroErrors/SynchroError.h"
#include "LumoraCoreUI/Widgets/Bindings/Binding.h"
#include "Platform/Async/TaskGuard.h"
#include "QuorvantixDI/LazyInjectService.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

// The version selector's state: walks the conflicts one at a time, loads both copies of each,
// preselects the newer one and, after the last, sends every choice in one request. A conflict
// whose copies cannot be loaded is said so and skipped; closing the sheet still sends the choices
// already confirmed, so none is lost. The sheet only shows it; closing is asked for through
// dismissRequested. GUI thread only.
class ConflictVersionSelectorViewModel final : public QObject {
    Q_OBJECT

public:
    // The log lines, exactly.
    static QString requestedLine(qsizetype keepLocalCount, qsizetype keepRemoteCount);
    static QString acceptedLine(qsizetype count);
    static QString failedLine(qsizetype count);

    // alertHost: what a refusal is shown over when the sheet has closed before the answer.
    ConflictVersionSelectorViewModel(QuorvantixDI::SimpleResolvable &container,
                                     QuorvantixDI::LazyInjectService<ConflictResolving> resolutions,
                                     QList<SynchroError> errors, QPointer<QObject> alertHost, QObject *parent);

    const QList<SynchroError> &errors() const { return m_errors; }
    int currentErrorIndex() const { return m_currentErrorIndex; }
    // None once the index has passed the last error (or for no errors).
    const SynchroError *currentError() const;
    const std::optional<ConflictInfo> &currentConflict() const { return m_currentConflict; }
    // The current conflict's copies could not be loaded: confirming skips it.
    bool isLoadFailed() const { return m_isLoadFailed; }
    // Loaded, or failed to load: not while loading.
    bool canConfirm() const { return m_currentConflict.has_value() || m_isLoadFailed; }
    // The chosen side per error id.
    const QMap<qint64, ConflictType> &selection() const { return m_selection; }
    // Local when nothing is chosen for the current error.
    ConflictType currentSelection() const;
    // The current conflict is the last one: confirming sends the choices.
    bool isLastConflict() const;
    // Strictly newer than the other side; neither side while nothing is loaded or on equal dates.
    bool isMostRecent(ConflictType type) const;
    bool isLoadingConfirmButton() const { return m_isLoadingConfirmButton; }
    Binding<bool> isLoadingConfirmButtonBinding();
    bool isShowingGenericErrorAlert() const { return m_isShowingGenericErrorAlert; }
    Binding<bool> isShowingGenericErrorAlertBinding();

    // Loads the current conflict: the sheet calls it once it shows, and it runs again by itself
    // whenever the index moves. A run overtaken by another, or by close(), writes nothing.
    void load();
    void selectVersion(ConflictType type);
    void previewVersion(ConflictType type, const SynchroError &error);
    // The confirm button's action.
    QCoro::Task<> didClickConfirmButton();
    // The sheet is closing: every pending load is dropped.
    void close();
    // Close pressed (or Escape): the choices of the conflicts already confirmed are sent, the
    // current one's is not; a refusal is alerted over the alert host, the sheet being gone.
    void sendConfirmedChoices();

Q_SIGNALS:
    void changed();
    void alertChanged();
    void dismissRequested();

private:
    static QCoro::Task<> fetchConflictInfo(Platform::TaskGuard guard, ConflictVersionSelectorViewModel *self,
                                           SynchroError error);
    static QCoro::Task<> openPreview(QuorvantixDI::SimpleResolvable *container, ConflictType type, SynchroError error);
    // True when the request was accepted.
    QCoro::Task<bool> confirmResolution();
    // Records the choices and starts their request.
    QCoro::Task<ConflictResolutionResult> requestResolution(const QMap<qint64, ConflictType> &choices);
    void reportFailure(const QString &message, const std::exception_ptr &failure);
    void trackChoice(const QString &name, ConflictType type) const;

    QuorvantixDI::SimpleResolvable &m_container;
    // Resolved at the first request.
    QuorvantixDI::LazyInjectService<ConflictResolving> m_resolutions;
    QPointer<QObject> m_alertHost;
    bool m_isLoadingConfirmButton = false;
    bool m_isShowingGenericErrorAlert = false;
    int m_currentErrorIndex = 0;
    std::optional<ConflictInfo> m_currentConflict;
    bool m_isLoadFailed = false;
    QMap<qint64, ConflictType> m_selection;
    QList<SynchroError> m_errors;
    // Advanced by every load and by close(): a reply of an older one is dropped.
    Platform::TaskGeneration m_loads;
};

} // namespace Lumora
