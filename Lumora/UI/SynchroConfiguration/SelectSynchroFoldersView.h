#pragma once

#include "Lumora/UI/SynchroConfiguration/Components/SynchroConfigurationScreen.h"
#include "Lumora/UI/SynchroConfiguration/SynchroConfiguration.h"

#include <QPointer>
#include <QSet>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class FoldersToSynchroView;
class SynchroConfigurationFlowViewModel;

// The remote folders of one configuration's drive, ticked for synchronisation. Edits stay here
// until Confirm stores them in the flow; either button goes back to the form.
class SelectSynchroFoldersView : public SynchroConfigurationScreen {
    Q_OBJECT

public:
    SelectSynchroFoldersView(qint64 userDbId, SynchroConfiguration configuration,
                             SynchroConfigurationFlowViewModel &flow, const LumoraLocalizable &texts,
                             QuorvantixDI::SimpleResolvable &container, QWidget *parent);

    const QSet<QString> &blackList() const { return m_blackList; }
    FoldersToSynchroView *foldersView() const { return m_folders; }

private:
    void confirm();
    void backToForm();

    SynchroConfiguration m_configuration;
    QPointer<SynchroConfigurationFlowViewModel> m_flow;
    QSet<QString> m_blackList;
    FoldersToSynchroView *m_folders;
};

} // namespace Lumora
