/*
 * Declares a page that keeps pointers to the widgets refresh updates and hands them out through
 * accessors. The pointers do not own anything: Qt's parent-child tree deletes the objects with the
 * page.
 */
#pragma once

#include "Lumora/UI/MainWindow/Conflicts/UIConflictResolutionStrategy.h"
#include "LumoraCore/SynchroErrors/SynchroError.h"

#include <QList>
#include <QWidget>

#include <map>

class QPushButton;

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class GenericErrorAlert;
class LoadingButton;
class QuickConflictsResolutionViewModel;
class StrategyView;

// The batch page: one strategy applied to every conflict it was given, or the way to the
// conflicts list, in a scroll area.
class QuickConflictsResolutionView final : public QWidget {
    Q_OBJECT

public:
    QuickConflictsResolutionView(QuorvantixDI::SimpleResolvable &container, QList<SynchroError> errors,
                                 QWidget *parent);

    QuickConflictsResolutionViewModel *viewModel() const { return m_viewModel; }
    // Throws std::out_of_range for a strategy that has no option.
    StrategyView *strategyView(UIConflictResolutionStrategy strategy) const { return m_strategies.at(strategy); }
    LoadingButton *applyButton() const { return m_apply; }
    QPushButton *manageIndividuallyButton() const { return m_manageIndividually; }
    GenericErrorAlert *errorAlert() const { return m_alert; }

private:
    void refresh();

    QuickConflictsResolutionViewModel *m_viewModel;
    // Filled once in the constructor, one entry per strategy in
    // conflictResolutionStrategyAllCases; refresh expects the model's selected strategy among
    // them.
    std::map<UIConflictResolutionStrategy, StrategyView *> m_strategies;
    LoadingButton *m_apply;
    QPushButton *m_manageIndividually;
    GenericErrorAlert *m_alert;
};

} // namespace Lumora
