#pragma once

#include "LumoraCore/SynchroErrors/SynchroError.h"
#include "LumoraCoreUI/Widgets/Sheets/SheetDialog.h"

#include <QCoro/QCoroTask>
#include <QPointer>

namespace Lumora {

class GenericErrorAlert;
class LoadingButton;
class SynchroErrorRepairing;
struct ErrorSheetServices;

// The on-demand mode of a synchronisation could not start: "Sync offline" has the list's manager
// ask the engine to keep every file local, once at a time. The sheet closes when the engine agrees;
// when it refuses, the sheet stays open with the generic alert, so the user sees that nothing changed.
class SystemUnableToStartVFSReasonSheet final : public SheetDialog {
    Q_OBJECT

public:
    SystemUnableToStartVFSReasonSheet(SynchroErrorRepairing &manager, SynchroError error,
                                      const ErrorSheetServices &services, QWidget *parent);

    const SynchroError &error() const { return m_error; }
    bool isLoading() const { return m_isLoading; }
    LoadingButton *synchronizeOfflineButton() const { return m_button; }
    GenericErrorAlert *genericErrorAlert() const { return m_alert; }

private:
    static QCoro::Task<> synchronizeOffline(QPointer<SystemUnableToStartVFSReasonSheet> sheet,
                                            QPointer<SynchroErrorRepairing> manager, SynchroError error);

    QPointer<SynchroErrorRepairing> m_manager;
    SynchroError m_error;
    bool m_isLoading = false;
    bool m_isShowingGenericError = false;
    LoadingButton *m_button;
    GenericErrorAlert *m_alert;
};

} // namespace Lumora
