#pragma once

#include "Lumora/UI/SynchroConfiguration/SynchroConfiguration.h"
#include "LumoraCoreUI/Widgets/Forms/FormSection.h"

class QCheckBox;

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class LumoraLocalizable;
class NimbraSelectionModel;
class SynchroConfigurationFlowViewModel;

// The configuration form's "Stored online" switch, off and disabled where the folder cannot keep
// its files online.
class NimbraSelectionSection : public FormSection {
    Q_OBJECT

public:
    NimbraSelectionSection(SynchroConfiguration configuration, SynchroConfigurationFlowViewModel &flow,
                           const LumoraLocalizable &texts, QuorvantixDI::SimpleResolvable &container, QWidget *parent);

    NimbraSelectionModel &model() const { return *m_model; }
    QCheckBox *toggle() const { return m_toggle; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();

    NimbraSelectionModel *m_model;
    QCheckBox *m_toggle;
    bool m_hasAppeared = false;
};

} // namespace Lumora
