#pragma once

#include "Lumora/UI/SynchroConfiguration/SynchroConfiguration.h"
#include "LumoraCoreUI/Widgets/Forms/FormSection.h"

#include <QPointer>

#include <memory>

#include <QFileDialog>
class QLabel;
class QPushButton;

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class GenericErrorAlert;
class LumoraLocalizable;
class RedactableLabel;
class SynchroConfigurationFlowViewModel;
class SynchroFolderSelectionModel;
class SynchroFolderTypeLabel;

// The configuration form's local folder: where the drive's folder goes on this computer, whether
// that is the default folder, and the buttons to choose another one or go back to the default.
// While a folder is being worked out the location row shows as placeholder bars.
class SynchroFolderSelectionSection : public FormSection {
    Q_OBJECT

public:
    // Bars as long as a typical path stand for the location while it loads.
    static constexpr char kLoadingPathPlaceholder[] = "Placeholder of a folder path";

    SynchroFolderSelectionSection(SynchroConfiguration configuration, SynchroConfigurationFlowViewModel &flow,
                                  const LumoraLocalizable &texts, QuorvantixDI::SimpleResolvable &container,
                                  QWidget *parent);
    ~SynchroFolderSelectionSection() override;

    SynchroFolderSelectionModel &model() const { return *m_model; }
    QFileDialog *folderPicker() const { return m_folderPicker; }
    GenericErrorAlert *genericErrorAlert() const { return m_alert.get(); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    void changeFolder();

    SynchroFolderSelectionModel *m_model;
    QString m_defaultText;
    QString m_customText;
    std::unique_ptr<GenericErrorAlert> m_alert;
    SynchroFolderTypeLabel *m_typeLabel;
    RedactableLabel *m_path;
    QPushButton *m_changeFolder;
    QPushButton *m_returnToDefault;
    QLabel *m_tip;
    QPointer<QFileDialog> m_folderPicker;
    bool m_hasAppeared = false;
};

} // namespace Lumora
