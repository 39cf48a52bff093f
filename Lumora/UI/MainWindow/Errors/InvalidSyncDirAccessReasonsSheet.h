#pragma once

#include "Lumora/UI/MainWindow/Errors/SyncDirAccessReasonsSheet.h"

namespace Lumora {

// The synchronisation folder no longer matches the configuration: "Create a new sync", and the
// "new sync" link alike, record their event, open synchronisation creation and close the sheet.
// The location shown is the error's item in the synchronisation folder.
class InvalidSyncDirAccessReasonsSheet final : public SyncDirAccessReasonsSheet {
    Q_OBJECT

public:
    InvalidSyncDirAccessReasonsSheet(SynchroErrorRepairing &manager, SynchroError error,
                                     const ErrorSheetServices &services, QWidget *parent);

private:
    void openSyncCreationLink() override { navigateToSyncCreation(); }
    QCoro::Task<std::optional<QString>> copyablePath() override;
    void navigateToSyncCreation();
};

} // namespace Lumora
