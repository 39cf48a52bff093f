/*
 * Has the engine check the chosen local folder, then creates a synchronisation from both choices.
 * A folder passes from handleSelectedDirectory() through the detached validateFolder() and reaches
 * the flow once the engine has accepted it; addSynchro() later reads both choices back from the
 * flow. The page may vanish while a coroutine is suspended, so each one builds its guard before
 * the first co_await and tests it before touching members again. Changes to the flags are
 * announced by changed(), changes to the choices by the flow's own signal.
 */
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AddAdvancedSynchroViewModel.h"

#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AddAdvancedSynchroFlowViewModel.h"
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AdvancedSynchroEvents.h"
#include "LumoraCore/Sentry/SentryDebug.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/CoherentCache.h"
#include "LumoraCore/ServerBridge/Jobs/UtilityJobs.h"
#include "Platform/Async/Spawn.h"
#include "Platform/ErrorReporting/ErrorReportingClient.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

namespace {
// The configuration the engine checks an extra synchronisation's folder under.
constexpr LMC::SyncConfiguration kAdvancedSynchronisation{1};
} // namespace

AddAdvancedSynchroViewModel::AddAdvancedSynchroViewModel(UIDrive drive, AddAdvancedSynchroFlowViewModel &flow,
                                                         SyncCreatorFactory creators, Actions actions,
                                                         QuorvantixDI::SimpleResolvable &container, QObject *parent)
    : QObject(parent), m_drive(std::move(drive)), m_flow(&flow), m_creators(std::move(creators)),
      m_actions(std::move(actions)), m_container(container)
{
}

Binding<bool> AddAdvancedSynchroViewModel::isLoadingBinding()
{
    // Unlike setShowingGenericError(), this setter signals on each write, even when the value
    // stays the same.
    return Binding<bool>(
        this, [this] { return m_isLoading; },
        [this](const bool &value) {
            m_isLoading = value;
            Q_EMIT changed();
        });
}

Binding<bool> AddAdvancedSynchroViewModel::isShowingGenericErrorBinding()
{
    return Binding<bool>(
        this, [this] { return m_isShowingGenericError; }, [this](const bool &value) { setShowingGenericError(value); });
}

void AddAdvancedSynchroViewModel::folderChooserOpened()
{
    AdvancedSynchroEvents::track(m_container, AdvancedSynchroEvents::kOpenSyncDir);
}

void AddAdvancedSynchroViewModel::handleSelectedDirectory(std::optional<QUrl> folder)
{
    // Advancing comes before the test for an empty answer, so a failed choice also makes a check
    // that is still running stale.
    m_choices.advance();
    if (!folder) {
        setShowingGenericError(true);
        return;
    }
    // validateFolder() takes the folder by value, so the coroutine keeps its own copy after this
    // function returns.
    Platform::runDetached(validateFolder(*folder), QStringLiteral("Advanced sync folder"));
}

void AddAdvancedSynchroViewModel::selectRemoteFolder()
{
    if (m_flow && !m_isLoading && !m_isCreating)
        m_flow->navigate(AddAdvancedSynchroFlowViewModel::State::selectRemoteFolder);
}

QCoro::Task<> AddAdvancedSynchroViewModel::validateFolder(QUrl folder)
{
    // An answer for a folder chosen before the latest is stale.
    const Platform::TaskGuard guard(this, m_choices, m_container.lifetime());
    bool isValid = false;
    try {
        isValid = co_await UtilityJobs(&m_container).isPathValidFor(folder.toLocalFile(), kAdvancedSynchronisation);
    } catch (...) {
        // A failed check is a refusal: only the line tells.
    }
    if (!guard)
        co_return;
    // A refused folder leaves the flow's earlier choice untouched: the chip goes on showing the
    // last accepted folder while the error line appears.
    if (isValid && m_flow)
        m_flow->setLocalFolder(folder);
    // setLocalFolder() has already triggered a refresh with the old flag, so changed() has to
    // follow for the error line to agree with the new answer.
    m_isShowingInvalidFolderError = !isValid;
    Q_EMIT changed();
}

QCoro::Task<> AddAdvancedSynchroViewModel::addSynchro()
{
    // No suspension lies between this test and the setting of m_isCreating, so a second
    // confirmation cannot slip in between.
    if (m_isCreating || !m_flow || !m_flow->localFolder() || !m_flow->selectedRemoteFolder())
        co_return;
    // Both choices are copied because the flow may change or go away during the waits below.
    const QUrl localFolder = *m_flow->localFolder();
    const FileTreeItem remoteFolder = *m_flow->selectedRemoteFolder();
    const Platform::TaskGuard guard(this, m_container.lifetime());
    // The failure report further down may run after this object is gone, when m_container could no
    // longer be read through it.
    QuorvantixDI::SimpleResolvable &container = m_container;
    m_isCreating = true;

    const auto cache = container.resolve<CoherentCache>();
    std::optional<Drive> drive;
    if (cache)
        drive = co_await cache->getDrive(static_cast<qint32>(m_drive.dbId));
    if (!guard)
        co_return;
    // A missing cache and an unknown drive both end up here. This exit and the next clear
    // m_isCreating, or a later confirmation would return at once.
    if (!drive) {
        m_isCreating = false;
        setShowingGenericError(true);
        co_return;
    }
    if (!remoteFolder.path()) {
        m_isCreating = false;
        setShowingGenericError(true);
        if (const auto client = container.resolve<Platform::ErrorReportingClient>())
            client->captureMessage(QString::fromLatin1(kMissingRemotePathMessage));
        co_return;
    }

    NewSyncCandidate candidate{.origin = SyncOrigin::storedDrive(*drive),
                               .remoteFolder = SyncRemoteFolder{*remoteFolder.path(), remoteFolder.id()},
                               .localFolder = localFolder,
                               .blackList = {},
                               .useNimbra = false};
    // A creator of its own, kept in this frame for as long as the creation runs.
    const std::shared_ptr<SyncCreator> creator = m_creators();
    // Keeping the exception lets success and failure go through the same guard test before any
    // member is used.
    std::exception_ptr failure;
    try {
        co_await creator->create(std::move(candidate));
    } catch (...) {
        failure = std::current_exception();
    }
    // A failure is reported even when the sheet has gone meanwhile: only the alert needs the page.
    if (failure && guard.containerAlive())
        SentryDebug::captureError(QStringLiteral("[LM] Failed to create the advanced synchronisation"), failure,
                                  container);
    if (!guard)
        co_return;
    m_isCreating = false;
    if (failure) {
        setShowingGenericError(true);
        co_return;
    }
    // Closing the sheet takes this page with it: the completion is held here first.
    const std::function<void()> completion = m_actions.completion;
    if (m_actions.dismiss)
        m_actions.dismiss();
    if (completion)
        completion();
}

// Stays silent when the value is unchanged, so writing back the current state through the binding
// causes no further refresh.
void AddAdvancedSynchroViewModel::setShowingGenericError(bool value)
{
    if (m_isShowingGenericError == value)
        return;
    m_isShowingGenericError = value;
    Q_EMIT changed();
}

} // namespace Lumora
