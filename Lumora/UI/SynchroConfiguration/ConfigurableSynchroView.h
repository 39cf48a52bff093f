#pragma once

#include "Lumora/UI/SynchroConfiguration/SynchroConfiguration.h"
#include "LumoraCoreUI/Widgets/Labels/StyledText.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class LumoraLocalizable;
class SynchroConfigurationFlowViewModel;

// One row of the configuration picker: the drive, where it will go and what it will hold, and
// the button that opens its form.
class ConfigurableSynchroView : public QWidget {
    Q_OBJECT

public:
    ConfigurableSynchroView(SynchroConfiguration configuration, SynchroConfigurationFlowViewModel &flow,
                            const LumoraLocalizable &texts, QWidget *parent);

    // "Location: …" with the default-folder text or the custom path emphasised.
    static StyledText selectedLocationLabel(const SynchroConfiguration &configuration, const LumoraLocalizable &texts);
    // "Synced content: …" with the summary emphasised.
    static StyledText synchronizedFoldersLabel(const SynchroConfiguration &configuration,
                                               const LumoraLocalizable &texts);

    QLabel *locationLabel() const { return m_location; }
    QLabel *foldersLabel() const { return m_folders; }
    QPushButton *configureButton() const { return m_configure; }

private:
    void configure();

    SynchroConfiguration m_configuration;
    QPointer<SynchroConfigurationFlowViewModel> m_flow;
    QLabel *m_location;
    QLabel *m_folders;
    QPushButton *m_configure;
};

} // namespace Lumora
