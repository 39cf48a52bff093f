#pragma once

#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AdvancedSynchroServices.h"
#include "LumoraCoreUI/DisplayValues/UIDrive.h"

#include <QDialog>
#include <QPointer>

#include <functional>

class QVBoxLayout;

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class AddAdvancedSynchroFlowViewModel;
class AddAdvancedSynchroView;
class SelectRemoteFolderView;

// The sheet that adds an advanced synchronisation to a drive: window-modal over its window, with
// its own flow state for as long as it is open. It shows the main page or the remote folder
// picker, each built anew when shown. The completion runs once, after the sheet closed on a
// created synchronisation.
class AddAdvancedSynchroFlowView final : public QDialog {
    Q_OBJECT

public:
    AddAdvancedSynchroFlowView(UIDrive drive, std::function<void()> completion, AdvancedSynchroServices services,
                               QuorvantixDI::SimpleResolvable &container, QWidget *window);

    AddAdvancedSynchroFlowViewModel *viewModel() const { return m_viewModel; }
    AddAdvancedSynchroView *mainPage() const;
    SelectRemoteFolderView *remoteFolderPage() const;

    // Escape: the shown page's Cancel.
    void reject() override;

private:
    void showState();

    UIDrive m_drive;
    std::function<void()> m_completion;
    AdvancedSynchroServices m_services;
    QuorvantixDI::SimpleResolvable &m_container;
    AddAdvancedSynchroFlowViewModel *m_viewModel;
    QVBoxLayout *m_column;
    QPointer<AddAdvancedSynchroView> m_mainPage;
    QPointer<SelectRemoteFolderView> m_remoteFolderPage;
};

} // namespace Lumora
