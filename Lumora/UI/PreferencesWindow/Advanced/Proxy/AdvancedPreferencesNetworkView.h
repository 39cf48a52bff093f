#pragma once

#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class AdvancedPreferencesNetworkViewModel;
class GenericErrorAlert;
class LoadingButton;
class PreferencesRepository;

// The network page: the proxy type menu, and for a manual proxy its server, port and
// credentials with a Save button. The stored configuration is read each time the page shows.
class AdvancedPreferencesNetworkView final : public QWidget {
    Q_OBJECT

public:
    AdvancedPreferencesNetworkView(QuorvantixDI::SimpleResolvable &container, PreferencesRepository &repository,
                                   QWidget *parent);

    AdvancedPreferencesNetworkViewModel *viewModel() const { return m_viewModel; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *headerView(QWidget *parent);
    QWidget *detailView(QWidget *parent);
    static QLabel *problemLabel(const QString &name, const QString &text, QWidget *parent);
    void refresh();

    LumoraLocalizable m_texts;
    AdvancedPreferencesNetworkViewModel *m_viewModel;
    QComboBox *m_proxyType = nullptr;
    QWidget *m_detail = nullptr;
    QLineEdit *m_host = nullptr;
    QLineEdit *m_port = nullptr;
    // Why the server or the port typed cannot be saved.
    QLabel *m_hostProblem = nullptr;
    QLabel *m_portProblem = nullptr;
    QCheckBox *m_needAuth = nullptr;
    QWidget *m_credentials = nullptr;
    QLineEdit *m_user = nullptr;
    QLineEdit *m_password = nullptr;
    QWidget *m_saveRow = nullptr;
    LoadingButton *m_save = nullptr;
    // Shown from a successful Save until the next edit.
    QLabel *m_saved = nullptr;
    GenericErrorAlert *m_saveError = nullptr;
};

} // namespace Lumora
