#pragma once

#include <QWidget>

class QComboBox;

class QPushButton;

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class AdvancedPreferencesDebugSendView;
class AdvancedPreferencesDebugViewModel;
class AlertBox;
class GenericErrorAlert;
class FormSection;
class PreferencesRepository;
class ToggleView;

// The debug-log page: switching file logging on and opening the log folder; while the stored
// setting says logging is on, cleanup, extended log and level; then the support section.
class AdvancedPreferencesDebugView final : public QWidget {
    Q_OBJECT

public:
    AdvancedPreferencesDebugView(QuorvantixDI::SimpleResolvable &container, PreferencesRepository &repository,
                                 QWidget *parent);

    AdvancedPreferencesDebugViewModel *viewModel() const { return m_viewModel; }
    ToggleView *enableToggle() const { return m_enable; }
    QPushButton *openDebugFolderButton() const { return m_openDebugFolder; }
    FormSection *optionsSection() const { return m_options; }
    ToggleView *automaticCleaningToggle() const { return m_automaticCleaning; }
    ToggleView *extendedLogToggle() const { return m_extendedLog; }
    QComboBox *levelMenu() const { return m_level; }
    AdvancedPreferencesDebugSendView *sendSection() const { return m_send; }
    AlertBox *openURLErrorAlert() const;

private:
    void refresh();

    AdvancedPreferencesDebugViewModel *m_viewModel;
    GenericErrorAlert *m_openURLError;
    ToggleView *m_enable;
    QPushButton *m_openDebugFolder;
    FormSection *m_options;
    ToggleView *m_automaticCleaning;
    ToggleView *m_extendedLog;
    QComboBox *m_level;
    AdvancedPreferencesDebugSendView *m_send;
};

} // namespace Lumora
