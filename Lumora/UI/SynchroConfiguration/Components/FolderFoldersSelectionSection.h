#pragma once

#include "Lumora/UI/SynchroConfiguration/SynchroConfiguration.h"
#include "LumoraCoreUI/Widgets/Forms/FormSection.h"

#include <QPointer>

class QLabel;
class QPushButton;

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class LumoraLocalizable;
class SymbolView;
class SynchroConfigurationFlowViewModel;

// The configuration form's remote folders: whether all of the drive's folders are synchronised or
// a custom selection, and the button that opens the folder selection.
class FolderFoldersSelectionSection : public FormSection {
    Q_OBJECT

public:
    FolderFoldersSelectionSection(SynchroConfiguration configuration, SynchroConfigurationFlowViewModel &flow,
                                  const LumoraLocalizable &texts, QWidget *parent);

    QLabel *summary() const { return m_summary; }
    SymbolView *summaryIcon() const { return m_summaryIcon; }
    // Whether the summary shows the pencil of a custom selection (else the check mark of all).
    bool showsCustomSelection() const { return !m_configuration.blackList.isEmpty(); }

private:
    void selectFolders();

    SynchroConfiguration m_configuration;
    QPointer<SynchroConfigurationFlowViewModel> m_flow;
    SymbolView *m_summaryIcon;
    QLabel *m_summary;
};

} // namespace Lumora
