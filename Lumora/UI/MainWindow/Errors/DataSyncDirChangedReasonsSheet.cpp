/*
 * Builds the explaining sheet for a changed synchronisation folder from a shared list of causes
 * and gives it one main button, whose click reaches the manager if it still exists and then closes
 * the sheet.
 */
#include "Lumora/UI/MainWindow/Errors/DataSyncDirChangedReasonsSheet.h"

#include "Lumora/UI/MainWindow/Errors/ErrorSheetServices.h"
#include "Lumora/UI/MainWindow/Errors/SyncDirExplanations.h"
#include "Lumora/UI/MainWindow/Errors/SynchroErrorRepairing.h"

namespace Lumora {

namespace {
const QList<ErrorExplainingSheetView::Explanation> &dataSyncDirChangedCauses(const LumoraLocalizable &texts)
{
    // Built at the first sheet, from the texts of that moment.
    static const QList<ErrorExplainingSheetView::Explanation> causes = SyncDirExplanations::dataSyncDirChanged(texts);
    return causes;
}
} // namespace

// The handler captures this before m_manager is set, which works because it runs on a click, after
// construction. The base arguments read the services parameter, as the m_services member is not
// bound yet.
DataSyncDirChangedReasonsSheet::DataSyncDirChangedReasonsSheet(SynchroErrorRepairing &manager,
                                                               const ErrorSheetServices &services, QWidget *parent)
    : ErrorExplainingSheetView(
          QStringLiteral("DataSyncDirChangedReasonsSheet"), services.texts.errDialogConfigChangedTitle(),
          services.texts.dialogDataErrorSyncDirChangeDescription(), dataSyncDirChangedCauses(services.texts),
          {services.texts.buttonCreateNewSync(), QStringLiteral("buttonCreateNewSync"),
           [this] { navigateToSyncCreation(); }},
          services.opener, services.texts, parent),
      m_manager(&manager), m_services(services)
{
}

void DataSyncDirChangedReasonsSheet::navigateToSyncCreation()
{
    // The QPointer is null once the manager is destroyed, so it is tested before each call;
    // dismiss() runs either way.
    if (m_manager)
        m_manager->recordClick(QStringLiteral("syncDirChangedRecreate"));
    if (m_manager)
        m_manager->navigateToSynchroCreation();
    dismiss();
}

} // namespace Lumora
