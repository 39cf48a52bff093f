#pragma once

#include "Lumora/UI/MainWindow/Errors/SyncDirAccessReasonsSheet.h"

namespace Lumora {

// The synchronisation folder cannot be reached: "Open parent folder" records its event, opens the
// folder around it and closes the sheet once that is done. The "new sync" link opens
// synchronisation creation silently and the sheet stays. The location shown is the
// synchronisation folder itself.
class SystemSyncDirAccessReasonsSheet final : public SyncDirAccessReasonsSheet {
    Q_OBJECT

public:
    SystemSyncDirAccessReasonsSheet(SynchroErrorRepairing &manager, SynchroError error,
                                    const ErrorSheetServices &services, QWidget *parent);

private:
    void openSyncCreationLink() override;
    QCoro::Task<std::optional<QString>> copyablePath() override;
    void openParentFolder();
    static QCoro::Task<> runOpenParentFolder(QPointer<SystemSyncDirAccessReasonsSheet> sheet,
                                             QPointer<SynchroErrorRepairing> manager, SynchroError error);
};

} // namespace Lumora
