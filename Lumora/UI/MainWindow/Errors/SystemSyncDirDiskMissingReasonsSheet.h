#pragma once

#include "LumoraCore/SynchroErrors/SynchroError.h"
#include "LumoraCoreUI/Widgets/Sheets/SheetDialog.h"

#include <QCoro/QCoroTask>
#include <QPointer>

namespace Lumora {

class SynchroErrorRepairing;
struct ErrorSheetServices;

// The disk holding the synchronisation folder is gone: "Resume sync" records its event, asks the
// manager to start the synchronisation again and closes the sheet once it has answered (the
// manager shows its own alert on failure, over the page).
class SystemSyncDirDiskMissingReasonsSheet final : public SheetDialog {
    Q_OBJECT

public:
    SystemSyncDirDiskMissingReasonsSheet(SynchroErrorRepairing &manager, SynchroError error,
                                         const ErrorSheetServices &services, QWidget *parent);

private:
    void restartSynchro();
    static QCoro::Task<> runRestart(QPointer<SystemSyncDirDiskMissingReasonsSheet> sheet,
                                    QPointer<SynchroErrorRepairing> manager, SynchroError error);

    QPointer<SynchroErrorRepairing> m_manager;
    SynchroError m_error;
    const ErrorSheetServices &m_services;
};

} // namespace Lumora
