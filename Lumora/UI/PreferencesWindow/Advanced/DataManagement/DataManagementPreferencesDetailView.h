/*
 * Exposes the switch, the logo and the view model as plain pointers that stay owned by the page's
 * object tree, so callers must neither delete them nor keep them longer than the page.
 */
#pragma once

#include "Lumora/Routers/DataManagementItem.h"

#include <QWidget>

class QCheckBox;
class QLabel;

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class DataManagementPreferencesDetailViewModel;
class PreferencesRepository;

// One data-sharing service: its logo and what it collects, and the switch that allows it.
class DataManagementPreferencesDetailView final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kLogoHeight = 24;

    DataManagementPreferencesDetailView(QuorvantixDI::SimpleResolvable &container, DataManagementItem item,
                                        PreferencesRepository &repository, QWidget *parent);

    DataManagementPreferencesDetailViewModel *viewModel() const { return m_viewModel; }
    QCheckBox *allowTrackingSwitch() const { return m_allowTracking; }
    QLabel *logo() const { return m_logo; }

private:
    // Copies the view model's value to the check box without echoing it back.
    void refresh();

    DataManagementPreferencesDetailViewModel *m_viewModel;
    QLabel *m_logo;
    QCheckBox *m_allowTracking;
};

} // namespace Lumora
