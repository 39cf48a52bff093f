/*
 * Supplies the main action, the link action and the location lookup that the shared folder access
 * sheet leaves open.
 */
#include "Lumora/UI/MainWindow/Errors/InvalidSyncDirAccessReasonsSheet.h"

#include "Lumora/UI/MainWindow/Errors/ErrorSheetServices.h"
#include "Lumora/UI/MainWindow/Errors/SynchroErrorManager.h"

namespace Lumora {

InvalidSyncDirAccessReasonsSheet::InvalidSyncDirAccessReasonsSheet(SynchroErrorRepairing &manager, SynchroError error,
                                                                   const ErrorSheetServices &services, QWidget *parent)
    : SyncDirAccessReasonsSheet(QStringLiteral("InvalidSyncDirAccessReasonsSheet"),
                                services.texts.errDialogConfigChangedTitle(),
                                {services.texts.buttonCreateNewSync(), QStringLiteral("buttonCreateNewSync"),
                                 [this] { navigateToSyncCreation(); }},
                                manager, std::move(error), services, parent)
{
    // Started here and not in the base constructor, where a call to the virtual copyablePath()
    // could not reach this class's override.
    computeCopyablePath();
}

QCoro::Task<std::optional<QString>> InvalidSyncDirAccessReasonsSheet::copyablePath()
{
    return SynchroErrorManager::itemLocalPath(m_error, m_services.cache, m_services.urls);
}

void InvalidSyncDirAccessReasonsSheet::navigateToSyncCreation()
{
    // The manager is held by a QPointer that turns null when it is destroyed, so it is tested
    // before each use. The sheet closes even without it.
    if (m_manager)
        m_manager->recordClick(QStringLiteral("nimbraErrorSwitchMode"));
    if (m_manager)
        m_manager->navigateToSynchroCreation();
    dismiss();
}

} // namespace Lumora
