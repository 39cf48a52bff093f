#pragma once

#include "Lumora/UI/SynchroConfiguration/Components/SynchroConfigurationScreen.h"
#include "Lumora/UI/SynchroConfiguration/SynchroConfiguration.h"

#include <QPointer>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class FolderFoldersSelectionSection;
class LoadingButton;
class NimbraSelectionSection;
class SynchroConfigurationFlowViewModel;
class SynchroFolderSelectionSection;

// The form of one configuration: the drive, then its local folder, remote folders and on-demand
// sections, which store each change in the flow as it is made. Confirm saves what the flow
// stores; Cancel undoes nothing.
class SynchroConfigurationView : public SynchroConfigurationScreen {
    Q_OBJECT

public:
    SynchroConfigurationView(SynchroConfiguration configuration, SynchroConfigurationFlowViewModel &flow,
                             const LumoraLocalizable &texts, QuorvantixDI::SimpleResolvable &container,
                             QWidget *parent);

    const SynchroConfiguration &configuration() const { return m_configuration; }
    bool isLoading() const { return m_isLoading; }
    SynchroFolderSelectionSection *folderSection() const { return m_folderSection; }
    FolderFoldersSelectionSection *foldersSection() const { return m_foldersSection; }
    NimbraSelectionSection *nimbraSection() const { return m_nimbraSection; }

private:
    void setLoading(bool loading);

    SynchroConfiguration m_configuration;
    QPointer<SynchroConfigurationFlowViewModel> m_flow;
    bool m_isLoading = false;
    SynchroFolderSelectionSection *m_folderSection;
    FolderFoldersSelectionSection *m_foldersSection;
    NimbraSelectionSection *m_nimbraSection;
};

} // namespace Lumora
