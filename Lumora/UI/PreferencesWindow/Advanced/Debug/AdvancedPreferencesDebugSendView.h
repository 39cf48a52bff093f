#pragma once

#include <QPointer>
#include <QWidget>

class QPushButton;

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class GenericErrorAlert;
class SendDebugFolderView;

// The debug page's support section: a support row whose button opens the sheet that sends the
// logs, and the generic error alert that sheet raises.
class AdvancedPreferencesDebugSendView final : public QWidget {
    Q_OBJECT

public:
    AdvancedPreferencesDebugSendView(QuorvantixDI::SimpleResolvable &container, QWidget *parent);

    bool isShowingSheet() const { return m_sheet != nullptr; }
    SendDebugFolderView *sheet() const { return m_sheet; }
    bool isShowingError() const { return m_isShowingError; }
    GenericErrorAlert *errorAlert() const { return m_errorAlert; }
    QPushButton *sendLogButton() const { return m_sendLogButton; }

    void showSheet();

private:
    void setShowingError(bool value);

    QuorvantixDI::SimpleResolvable &m_container;
    bool m_isShowingError = false;
    QPointer<SendDebugFolderView> m_sheet;
    QPushButton *m_sendLogButton;
    GenericErrorAlert *m_errorAlert;
};

} // namespace Lumora
