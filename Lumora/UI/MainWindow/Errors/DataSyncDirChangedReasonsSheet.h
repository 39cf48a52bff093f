#pragma once

#include "Lumora/UI/MainWindow/Errors/ErrorExplainingSheetView.h"

#include <QPointer>

namespace Lumora {

class SynchroErrorRepairing;
struct ErrorSheetServices;

// Why the synchronisation folder changed under the engine; "Create a new sync" records its event,
// opens synchronisation creation and closes the sheet.
class DataSyncDirChangedReasonsSheet final : public ErrorExplainingSheetView {
    Q_OBJECT

public:
    DataSyncDirChangedReasonsSheet(SynchroErrorRepairing &manager, const ErrorSheetServices &services, QWidget *parent);

private:
    void navigateToSyncCreation();

    QPointer<SynchroErrorRepairing> m_manager;
    const ErrorSheetServices &m_services;
};

} // namespace Lumora
