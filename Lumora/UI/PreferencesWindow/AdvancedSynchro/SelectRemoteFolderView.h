#pragma once

#include "LumoraCoreUI/DisplayValues/UIDrive.h"

#include <QWidget>

#include <memory>

class QPushButton;

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class AddAdvancedSynchroFlowViewModel;
class GenericErrorAlert;
class RemoteFolderTreeView;
class SelectRemoteFolderViewModel;

// The add flow's second page: the drive's folder tree from its root, where the user selects a
// folder or creates one, then Select hands it to the flow and Cancel goes back unchanged.
class SelectRemoteFolderView final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMinimumTreeHeight = 300;

    SelectRemoteFolderView(UIDrive drive, AddAdvancedSynchroFlowViewModel &flow,
                           QuorvantixDI::SimpleResolvable &container, QWidget *parent);
    ~SelectRemoteFolderView() override;

    SelectRemoteFolderViewModel *viewModel() const { return m_viewModel; }
    RemoteFolderTreeView *tree() const { return m_tree; }
    GenericErrorAlert *genericErrorAlert() const { return m_alert.get(); }
    // Cancel and Escape.
    void cancel();

private:
    void refresh();

    SelectRemoteFolderViewModel *m_viewModel;
    RemoteFolderTreeView *m_tree;
    QPushButton *m_select;
    std::unique_ptr<GenericErrorAlert> m_alert;
};

} // namespace Lumora
