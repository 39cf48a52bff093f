/*
 * Decides which local folder a synchronisation uses: the stored one, the service's preferred
 * default, or one the user picked and the engine accepted. Lookups and checks run detached, and
 * two counters sort out their late results. The operation number tells whether the loading state
 * may end, and the folder decision's generation tells whether a result may still write the folder.
 * An accepted folder is shown here and stored in the flow in the same step.
 */
#include "Lumora/UI/SynchroConfiguration/Components/SynchroFolderSelectionModel.h"

#include "Lumora/UI/SynchroConfiguration/SynchroConfigurationEvents.h"
#include "Lumora/UI/SynchroConfiguration/SynchroConfigurationFlowViewModel.h"
#include "LumoraCore/ServerBridge/Jobs/UtilityJobs.h"
#include "LumoraCore/Services/SyncCreation/SyncCreationService.h"
#include "Platform/Async/Spawn.h"

namespace Lumora {

namespace {
// The configuration the engine checks a new drive's main synchronisation under.
constexpr LMC::SyncConfiguration kMainSynchronisation{0};
} // namespace

SynchroFolderSelectionModel::SynchroFolderSelectionModel(SynchroConfiguration configuration,
                                                         SynchroConfigurationFlowViewModel &flow,
                                                         QuorvantixDI::SimpleResolvable &container, QObject *parent)
    : QObject(parent), m_configuration(std::move(configuration)), m_flow(&flow), m_container(container)
{
}

void SynchroFolderSelectionModel::setShowingGenericError(bool value)
{
    // A second failure while the error is still showing emits nothing.
    if (m_isShowingGenericError == value)
        return;
    m_isShowingGenericError = value;
    Q_EMIT genericErrorChanged();
}

ColorToken SynchroFolderSelectionModel::driveLocationTipColor() const
{
    // Text in the strong warning colour: the medium one is for symbols and badges, under 4.5:1 on a light card.
    return m_isShowingSynchroLocationError ? ColorToken::statusStrongWarning : ColorToken::textTertiary;
}

void SynchroFolderSelectionModel::appear()
{
    m_synchroLocation = m_configuration.localFolder.url;
    m_isDefaultLocation = m_configuration.localFolder.isDefault;
    // A stored folder is shown as it is, with no lookup; only a configuration without one goes on
    // to ask for the default.
    if (m_synchroLocation) {
        m_isLoading = false;
        Q_EMIT changed();
        return;
    }
    m_isLoading = true;
    Q_EMIT changed();
    const int operation = beginOperation();
    Platform::runDetached(setDefaultFolder(operation, beginFolderDecision()), QStringLiteral("Default sync folder"));
}

Platform::TaskGuard SynchroFolderSelectionModel::beginFolderDecision()
{
    // Advancing outdates the guards handed out before, so a lookup or check still running under
    // one of them can no longer write the folder.
    m_folderDecisions.advance();
    return folderGuard();
}

Platform::TaskGuard SynchroFolderSelectionModel::folderGuard() const
{
    // Takes the current generation without advancing it. Checking a picked folder therefore leaves
    // a pending default lookup valid, and a refused pick does not cancel that default.
    return Platform::TaskGuard(this, m_folderDecisions, m_container.lifetime());
}

void SynchroFolderSelectionModel::changeFolderPressed()
{
    SynchroConfigurationEvents::track(m_container, SynchroConfigurationEvents::kChangeSyncLocalLocation);
}

void SynchroFolderSelectionModel::handleSelectedDirectory(const QUrl &folder)
{
    const int operation = beginOperation();
    m_isLoading = true;
    Q_EMIT changed();
    if (!folder.isLocalFile()) {
        // No check is started for a folder that is not local, so the operation just begun is ended
        // here; otherwise the loading state would stay on.
        endOperation(operation);
        setShowingGenericError(true);
        return;
    }
    Platform::runDetached(validateFolder(operation, folderGuard(), folder), QStringLiteral("Chosen sync folder"));
}

void SynchroFolderSelectionModel::returnToDefaultFolder()
{
    const int operation = beginOperation();
    // Going back to the default counts as a decision at once, so a check still running for a
    // picked folder cannot replace it later.
    Platform::runDetached(setDefaultFolder(operation, beginFolderDecision()), QStringLiteral("Default sync folder"));
}

QCoro::Task<> SynchroFolderSelectionModel::setDefaultFolder(int operation, Platform::TaskGuard guard)
{
    const SyncCreationService service({&m_container, {}, {}});
    std::optional<QUrl> folder;
    try {
        // A failure leaves folder empty, which ends in the generic error below, just like an
        // answer without a path.
        folder = co_await service.preferredLocalPath(m_configuration.drive.name());
    } catch (...) {
    }
    // Comes before any member is used after the wait, since the model or the container may be gone
    // by now.
    if (!guard.ownerAlive() || !guard.containerAlive())
        co_return;
    // An outdated result changes neither folder nor error, but its operation is still ended below.
    if (guard.sameGeneration()) {
        if (folder) {
            m_synchroLocation = *folder;
            m_isDefaultLocation = true;
            storeFolder(*folder, true);
        } else {
            setShowingGenericError(true);
        }
    }
    endOperation(operation);
}

// The folder is taken by value because the coroutine outlives the call that passed it by
// reference.
QCoro::Task<> SynchroFolderSelectionModel::validateFolder(int operation, Platform::TaskGuard guard, QUrl folder)
{
    bool isValid = false;
    try {
        isValid = co_await UtilityJobs(&m_container).isPathValidFor(folder.toLocalFile(), kMainSynchronisation);
    } catch (...) {
        // A failed check is a refusal: only the tip tells.
    }
    if (!guard.ownerAlive() || !guard.containerAlive())
        co_return;
    if (guard.sameGeneration()) {
        if (isValid) {
            // Acceptance is the moment of decision: with a default lookup running under generation
            // 4, this moves on to 5, and the lookup's later answer is dropped.
            beginFolderDecision();
            m_synchroLocation = folder;
            m_isDefaultLocation = false;
            m_isShowingSynchroLocationError = false;
            storeFolder(folder, false);
        } else {
            // A refusal keeps the previous folder, both here and in the flow.
            m_isShowingSynchroLocationError = true;
        }
    }
    endOperation(operation);
}

void SynchroFolderSelectionModel::endOperation(int operation)
{
    // With operations 3 and 4 running, the end of 3 leaves the loading state on and the end of 4
    // clears it. The signal goes out either way, as the folder or the tip may have changed.
    if (operation == m_lastOperation)
        m_isLoading = false;
    Q_EMIT changed();
}

void SynchroFolderSelectionModel::storeFolder(const QUrl &folder, bool isDefault)
{
    if (m_flow)
        m_flow->updateConfiguration(m_configuration.id(), SynchroConfiguration::LocalFolder{folder, isDefault},
                                    std::nullopt, std::nullopt);
}

} // namespace Lumora
