#pragma once

#include "Lumora/Services/ConflictResolving.h"
#include "Lumora/UI/MainWindow/Conflicts/UIConflictResolutionStrategy.h"
#include "LumoraCore/SynchroErrors/SynchroError.h"
#include "LumoraCoreUI/Widgets/Bindings/Binding.h"
#include "QuorvantixDI/LazyInjectService.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>

#include <memory>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

// The batch page's state: the chosen strategy, the one request applying it to every conflict of
// the batch, and the way to the conflicts list. GUI thread only.
class QuickConflictsResolutionViewModel final : public QObject {
    Q_OBJECT

public:
    // The log lines, exactly.
    static QString requestedLine(LMC::ConflictResolutionStrategy strategy, qsizetype count);
    static QString acceptedLine(qsizetype count);
    static QString failedLine(qsizetype count);

    QuickConflictsResolutionViewModel(QuorvantixDI::SimpleResolvable &container,
                                      QuorvantixDI::LazyInjectService<ConflictResolving> resolutions,
                                      QList<SynchroError> errors, QObject *parent);

    const QList<SynchroError> &errors() const { return m_errors; }
    qsizetype errorsCount() const { return m_errors.size(); }
    UIConflictResolutionStrategy selectedStrategy() const { return m_selectedStrategy; }
    // Records the new strategy's event; choosing the chosen one records nothing.
    void setSelectedStrategy(UIConflictResolutionStrategy strategy);
    bool isLoadingButton() const { return m_isLoadingButton; }
    // The apply button's flag: set for the whole request, so a second press sends nothing.
    Binding<bool> isLoadingButtonBinding();
    bool isShowingGenericError() const { return m_isShowingGenericError; }
    Binding<bool> isShowingGenericErrorBinding();

    // The apply button's action: records it, then applies the strategy to the whole batch. On
    // success the page leaves the route, if it is still the page shown.
    QCoro::Task<> applyQuickChange();
    // Ignored while Apply runs: the list would be popped by Apply's success.
    void navigateToConflictList();

Q_SIGNALS:
    void changed();
    void alertChanged();

private:
    void track(const QString &name) const;

    QuorvantixDI::SimpleResolvable &m_container;
    // Resolved at the first request.
    QuorvantixDI::LazyInjectService<ConflictResolving> m_resolutions;
    bool m_isShowingGenericError = false;
    bool m_isLoadingButton = false;
    UIConflictResolutionStrategy m_selectedStrategy = UIConflictResolutionStrategy::keepMostRecent;
    QList<SynchroError> m_errors;
};

} // namespace Lumora
