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
    if (m_isShowingGenericError == value)
        return;
    m_isShowingGenericError = value;
    Q_EMIT genericErrorChanged();
}

ColorToken SynchroFolderSelectionModel::driveLocationTipColor() const
{
    return m_isShowingSynchroLocationError ? ColorToken::statusMediumWarning : ColorToken::textTertiary;
}

void SynchroFolderSelectionModel::appear()
{
    m_synchroLocation = m_configuration.localFolder.url;
    m_isDefaultLocation = m_configuration.localFolder.isDefault;
    if (m_synchroLocation) {
        m_isLoading = false;
        Q_EMIT changed();
        return;
    }
    m_isLoading = true;
    Q_EMIT changed();
    const int operation = beginOperation();
    const int generation = beginFolderDecision();
    Platform::runDetached(setDefaultFolder(this, operation, generation), QStringLiteral("Default sync folder"));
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
        endOperation(operation);
        setShowingGenericError(true);
        return;
    }
    Platform::runDetached(validateFolder(this, operation, m_folderGeneration, folder),
                          QStringLiteral("Chosen sync folder"));
}

void SynchroFolderSelectionModel::returnToDefaultFolder()
{
    const int operation = beginOperation();
    const int generation = beginFolderDecision();
    Platform::runDetached(setDefaultFolder(this, operation, generation), QStringLiteral("Default sync folder"));
}

QCoro::Task<> SynchroFolderSelectionModel::setDefaultFolder(QPointer<SynchroFolderSelectionModel> self, int operation,
                                                            int folderGeneration)
{
    const SyncCreationService service({&self->m_container, {}, {}});
    std::optional<QUrl> folder;
    try {
        folder = co_await service.preferredLocalPath(self->m_configuration.drive.name());
    } catch (...) {
    }
    if (!self)
        co_return;
    if (folderGeneration == self->m_folderGeneration) {
        if (folder) {
            self->m_synchroLocation = *folder;
            self->m_isDefaultLocation = true;
            self->storeFolder(*folder, true);
        } else {
            self->setShowingGenericError(true);
        }
    }
    self->endOperation(operation);
}

QCoro::Task<> SynchroFolderSelectionModel::validateFolder(QPointer<SynchroFolderSelectionModel> self, int operation,
                                                          int folderGeneration, QUrl folder)
{
    bool isValid = false;
    try {
        isValid = co_await UtilityJobs(&self->m_container).isPathValidFor(folder.toLocalFile(), kMainSynchronisation);
    } catch (...) {
        // A failed check is a refusal: only the tip tells.
    }
    if (!self)
        co_return;
    if (folderGeneration == self->m_folderGeneration) {
        if (isValid) {
            self->beginFolderDecision();
            self->m_synchroLocation = folder;
            self->m_isDefaultLocation = false;
            self->m_isShowingSynchroLocationError = false;
            self->storeFolder(folder, false);
        } else {
            self->m_isShowingSynchroLocationError = true;
        }
    }
    self->endOperation(operation);
}

void SynchroFolderSelectionModel::endOperation(int operation)
{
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
