#pragma once

#include "Lumora/UI/SynchroConfiguration/SynchroConfigurationFlowViewModel.h"

#include <QDialog>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class SynchroConfigurationFlowView;

// The sheet that hosts the configuration flow over a window: window-modal, titled "Advanced
// settings", 500 × 350. It does nothing on confirm or cancel itself: the caller's callbacks close
// it. (A window manager on Linux always lets the user move it.)
class SynchroConfigurationFlowViewController : public QDialog {
    Q_OBJECT

public:
    static constexpr QSize kContentSize{500, 350};

    SynchroConfigurationFlowViewController(qint64 userDbId, QList<SynchroConfiguration> configurations,
                                           SynchroConfigurationFlowViewModel::OnConfirm onConfirm,
                                           SynchroConfigurationFlowViewModel::OnCancel onCancel,
                                           QuorvantixDI::SimpleResolvable &container, QWidget *parent);

    // Opens a sheet over `parent`; it deletes itself once it has gone.
    static SynchroConfigurationFlowViewController *present(qint64 userDbId, QList<SynchroConfiguration> configurations,
                                                           SynchroConfigurationFlowViewModel::OnConfirm onConfirm,
                                                           SynchroConfigurationFlowViewModel::OnCancel onCancel,
                                                           QuorvantixDI::SimpleResolvable &container, QWidget *parent);

    // The caller's own dismissal, whatever screen is showing.
    void dismiss();

    SynchroConfigurationFlowView *flowView() const { return m_flowView; }

    // The title bar's close button is the current screen's Cancel.
    void reject() override;

private:
    SynchroConfigurationFlowView *m_flowView;
};

} // namespace Lumora
