#pragma once

#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AddAdvancedSynchroViewModel.h"
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AdvancedSynchroServices.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;

namespace Lumora {

class FolderChipView;
class GenericErrorAlert;
class LoadingButton;

// The add flow's main page: the local folder and the remote folder, each with its button and
// the chip of the choice, then Cancel and Confirm.
class AddAdvancedSynchroView final : public QWidget {
    Q_OBJECT

public:
    AddAdvancedSynchroView(UIDrive drive, AddAdvancedSynchroFlowViewModel &flow,
                           const AdvancedSynchroServices &services, AddAdvancedSynchroViewModel::Actions actions,
                           QuorvantixDI::SimpleResolvable &container, QWidget *parent);
    ~AddAdvancedSynchroView() override;

    AddAdvancedSynchroViewModel *viewModel() const { return m_viewModel; }
    LoadingButton *confirmButton() const { return m_confirm; }
    GenericErrorAlert *genericErrorAlert() const { return m_alert.get(); }
    // Cancel and Escape: closes the sheet unless a creation runs.
    void cancel();

private:
    void chooseLocalFolder();
    void refresh();

    QPointer<AddAdvancedSynchroFlowViewModel> m_flow;
    AddAdvancedSynchroViewModel *m_viewModel;
    std::shared_ptr<FolderChooser> m_folderChooser;
    std::function<void()> m_dismiss;
    QLabel *m_invalidFolderError;
    FolderChipView *m_localChip = nullptr;
    FolderChipView *m_remoteChip = nullptr;
    QWidget *m_localRow;
    QWidget *m_remoteRow;
    QPushButton *m_selectLocation;
    QPushButton *m_cancel;
    LoadingButton *m_confirm;
    std::unique_ptr<GenericErrorAlert> m_alert;
};

} // namespace Lumora
