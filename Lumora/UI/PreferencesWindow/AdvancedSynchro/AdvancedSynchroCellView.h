#pragma once

#include "LumoraCoreUI/DisplayValues/Synchro/UISynchro.h"
#include "LumoraCoreUI/Widgets/Forms/FormSection.h"

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class AdvancedSynchroCellViewModel;
class GenericErrorAlert;
class RedactableLabel;
class SynchroModePicker;

// One advanced synchronisation: its folder with a menu (open it here or in the browser, remove
// it), its location, its synced folders with Manage, and its mode. The placeholder shown while
// the list loads is drawn as bars and does nothing: no request, no report, no subscription.
class AdvancedSynchroCellView final : public FormSection {
    Q_OBJECT

public:
    enum class Kind { live, placeholder };

    AdvancedSynchroCellView(UISynchro synchro, std::optional<qint64> userDbId, std::optional<qint64> driveId,
                            std::function<void()> onDelete, Kind kind, QuorvantixDI::SimpleResolvable &container,
                            QWidget *parent);
    ~AdvancedSynchroCellView() override;

    AdvancedSynchroCellViewModel *viewModel() const { return m_viewModel; }
    QMenu *optionsMenu() const { return m_menu; }
    SynchroModePicker *modePicker() const { return m_modePicker; }
    GenericErrorAlert *genericErrorAlert() const { return m_alert.get(); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();

    Kind m_kind;
    AdvancedSynchroCellViewModel *m_viewModel;
    QToolButton *m_options;
    QMenu *m_menu;
    QLabel *m_summary;
    QPushButton *m_manage;
    SynchroModePicker *m_modePicker;
    std::unique_ptr<GenericErrorAlert> m_alert;
};

} // namespace Lumora
