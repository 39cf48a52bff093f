/*
 * Supplies the button, link and path specific to an unreachable synchronisation folder, on top of
 * the shared access sheet. The button's work runs as a detached coroutine that can outlast the
 * sheet, so it holds guarded pointers and its own copy of the error.
 */
#include "Lumora/UI/MainWindow/Errors/SystemSyncDirAccessReasonsSheet.h"

#include "Lumora/UI/MainWindow/Errors/ErrorSheetServices.h"
#include "Lumora/UI/MainWindow/Errors/SynchroErrorManager.h"
#include "Platform/Async/Spawn.h"

namespace Lumora {

SystemSyncDirAccessReasonsSheet::SystemSyncDirAccessReasonsSheet(SynchroErrorRepairing &manager, SynchroError error,
                                                                 const ErrorSheetServices &services, QWidget *parent)
    : SyncDirAccessReasonsSheet(QStringLiteral("SystemSyncDirAccessReasonsSheet"),
                                services.texts.errSystemErrorSyncDirAccessTitle(),
                                {services.texts.buttonOpenParentFolder(), QStringLiteral("buttonOpenParentFolder"),
                                 [this] { openParentFolder(); }},
                                manager, std::move(error), services, parent)
{
    // Started from this constructor because a virtual call made while the base is being
    // constructed would not reach this class's copyablePath().
    computeCopyablePath();
}

void SystemSyncDirAccessReasonsSheet::openSyncCreationLink()
{
    if (m_manager)
        m_manager->navigateToSynchroCreation();
}

QCoro::Task<std::optional<QString>> SystemSyncDirAccessReasonsSheet::copyablePath()
{
    return SynchroErrorManager::synchroLocalPath(m_error.metadata.synchroDbId, m_services.cache);
}

void SystemSyncDirAccessReasonsSheet::openParentFolder()
{
    if (m_manager)
        m_manager->recordClick(QStringLiteral("syncDirAccessErrorOpenFolder"));
    Platform::runDetached(runOpenParentFolder(this, m_manager, m_error),
                          QStringLiteral("SystemSyncDirAccessReasonsSheet.openParentFolder"));
}

// Static, with parameters taken by value, so the coroutine frame owns what it needs and never goes
// through a sheet that may be gone.
QCoro::Task<> SystemSyncDirAccessReasonsSheet::runOpenParentFolder(QPointer<SystemSyncDirAccessReasonsSheet> sheet,
                                                                   QPointer<SynchroErrorRepairing> manager,
                                                                   SynchroError error)
{
    if (manager)
        co_await manager->openSynchroParentFolder(std::move(error));
    // Tested after the await, since the sheet can be destroyed while the folder is opening. With
    // the manager gone, nothing is opened but the sheet still closes.
    if (sheet)
        sheet->dismiss();
}

} // namespace Lumora
