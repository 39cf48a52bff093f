#pragma once

#include <QWidget>

class QPushButton;

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class GenericErrorAlert;
class SendDebugFolderView;
class SheetSlot;

// The debug page's support section: a support row whose button opens the sheet that sends the
// logs, and the generic error alert that sheet raises.
class AdvancedPreferencesDebugSendView final : public QWidget {
    Q_OBJECT

public:
    AdvancedPreferencesDebugSendView(QuorvantixDI::SimpleResolvable &container, QWidget *parent);

    bool isShowingSheet() const { return sheet() != nullptr; }
    SendDebugFolderView *sheet() const;
    bool isShowingError() const { return m_isShowingError; }
    GenericErrorAlert *errorAlert() const { return m_errorAlert; }
    QPushButton *sendLogButton() const { return m_sendLogButton; }

    void showSheet();

private:
    void setShowingError(bool value);

    QuorvantixDI::SimpleResolvable &m_container;
    bool m_isShowingError = false;
    SheetSlot *m_sheet;
    QPushButton *m_sendLogButton;
    GenericErrorAlert *m_errorAlert;
};

} // namespace Lumora
