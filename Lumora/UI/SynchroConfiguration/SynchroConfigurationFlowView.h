#pragma once

#include "Lumora/UI/SynchroConfiguration/SynchroConfigurationFlowViewModel.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class LocalizedTextLookup;

// The one entry point of the synchronisation configuration flow: owns the flow's model and shows
// the screen of its state, built anew at every change of state so that each screen starts fresh.
// When first shown it loads the caller's configurations: one opens straight on its form.
class SynchroConfigurationFlowView : public QWidget {
    Q_OBJECT

public:
    SynchroConfigurationFlowView(qint64 userDbId, QList<SynchroConfiguration> configurations,
                                 SynchroConfigurationFlowViewModel::OnConfirm onConfirm,
                                 SynchroConfigurationFlowViewModel::OnCancel onCancel,
                                 QuorvantixDI::SimpleResolvable &container, QWidget *parent);
    ~SynchroConfigurationFlowView() override;

    SynchroConfigurationFlowViewModel &viewModel() const { return *m_viewModel; }
    // The screen of the current state.
    QWidget *screen() const { return m_screen; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showState();

    SynchroConfigurationFlowViewModel *m_viewModel;
    qint64 m_userDbId;
    QList<SynchroConfiguration> m_configurations;
    QuorvantixDI::SimpleResolvable &m_container;
    std::shared_ptr<const LocalizedTextLookup> m_lookup;
    LumoraLocalizable m_texts;
    QPointer<QWidget> m_screen;
    bool m_hasAppeared = false;
};

} // namespace Lumora
