#pragma once

#include "Lumora/UI/SynchroConfiguration/Components/SynchroConfigurationScreen.h"

#include <QPointer>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class SynchroConfigurationFlowViewModel;

// The configuration flow's list of drives, one row each as the flow stores them, and the end of
// the whole flow: Confirm reports every configuration, Cancel none.
class SynchroConfigurationPickerView : public SynchroConfigurationScreen {
    Q_OBJECT

public:
    SynchroConfigurationPickerView(SynchroConfigurationFlowViewModel &flow, const LumoraLocalizable &texts,
                                   QuorvantixDI::SimpleResolvable &container, QWidget *parent);

    bool isLoading() const { return m_isLoading; }

private:
    void setLoading(bool loading);
    void cancel();

    QPointer<SynchroConfigurationFlowViewModel> m_flow;
    bool m_isLoading = false;
};

} // namespace Lumora
