#pragma once

#include <QDialog>

class QCheckBox;
class QProgressBar;
class QPushButton;

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class LoadingButton;
class SendDebugFolderViewModel;

// The sheet that sends the engine's logs to support: window-modal over its window, opened with
// open(). It closes itself when its model asks; Escape counts as Cancel. A failure is reported
// through errorRaised, for the debug page's alert.
class SendDebugFolderView final : public QDialog {
    Q_OBJECT

public:
    SendDebugFolderView(QuorvantixDI::SimpleResolvable &container, QWidget *window);

    SendDebugFolderViewModel *viewModel() const { return m_viewModel; }
    QCheckBox *lastSessionOnlyCheckBox() const { return m_lastSessionOnly; }
    QProgressBar *progressBar() const { return m_progressBar; }
    LoadingButton *sendButton() const { return m_sendButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }

    void reject() override;

Q_SIGNALS:
    void errorRaised();

private:
    void refresh();

    SendDebugFolderViewModel *m_viewModel;
    QCheckBox *m_lastSessionOnly;
    QProgressBar *m_progressBar;
    LoadingButton *m_sendButton;
    QPushButton *m_cancelButton;
};

} // namespace Lumora
