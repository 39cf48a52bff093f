#pragma once

#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AdvancedSynchroServices.h"
#include "LumoraCoreUI/DisplayValues/Synchro/UISynchro.h"
#include "LumoraCoreUI/DisplayValues/UIDrive.h"
#include "LumoraCoreUI/Widgets/Lists/KeyedRowWidgets.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QPushButton;

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class AddAdvancedSynchroFlowView;
class AdvancedSynchroCellView;
class AdvancedSynchroViewModel;
class GenericErrorAlert;
class RemoveSynchroConfirmationView;
class SheetSlot;

// The advanced synchronisations of one drive: a header, one cell per synchronisation kept by its
// id across reloads (a placeholder while the first load runs), and Sync a folder, which opens
// the add flow.
class AdvancedSynchroView final : public QWidget {
    Q_OBJECT

public:
    AdvancedSynchroView(UIDrive drive, AdvancedSynchroServices services, QuorvantixDI::SimpleResolvable &container,
                        QWidget *parent);
    ~AdvancedSynchroView() override;

    AdvancedSynchroViewModel *viewModel() const { return m_viewModel; }
    AdvancedSynchroCellView *cell(qint64 synchroDbId) const;
    AddAdvancedSynchroFlowView *addFlow() const;
    RemoveSynchroConfirmationView *removalConfirmation() const;
    GenericErrorAlert *genericErrorAlert() const { return m_alert.get(); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    void showAddFlow();
    void presentRemovalConfirmation();

    AdvancedSynchroServices m_services;
    QuorvantixDI::SimpleResolvable &m_container;
    AdvancedSynchroViewModel *m_viewModel;
    AdvancedSynchroCellView *m_placeholder;
    std::unique_ptr<KeyedRowWidgets<UISynchro, qint64, AdvancedSynchroCellView>> m_cells;
    QPushButton *m_add;
    SheetSlot *m_addFlow;
    SheetSlot *m_removal;
    std::unique_ptr<GenericErrorAlert> m_alert;
    bool m_hasAppeared = false;
};

} // namespace Lumora
