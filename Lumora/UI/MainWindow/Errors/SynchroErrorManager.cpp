/*
 * Carries out what the error cells and sheets offer. Some actions publish the sheet to show or
 * move a router; the others are coroutines that look up the synchronisation or its drive in the
 * cache, derive a path or web address and hand it to the desktop. synchroFolder() and
 * itemLocation() are the shared steps for paths, getDrive() for drive pages. The manager or its
 * container may be destroyed during a wait, so a coroutine that needs them afterwards creates a
 * TaskGuard before waiting and tests it before going on.
 */
#include "Lumora/UI/MainWindow/Errors/SynchroErrorManager.h"

#include "Lumora/AppDelegating.h"
#include "Lumora/Routers/MainViewTab.h"
#include "Lumora/Routers/MainWindowRouter.h"
#include "Lumora/Routers/OnboardingStep.h"
#include "Lumora/Routers/PreferencesViewTab.h"
#include "Lumora/Routers/ViewRouter.h"
#include "Lumora/Services/SynchroActing.h"
#include "Lumora/UI/MainWindow/Shared/Items/ItemURL.h"
#include "LumoraCore/Constants/ServiceHosts.h"
#include "LumoraCore/Constants/SystemPreferencesURL.h"
#include "LumoraCore/Constants/URLConstants.h"
#include "LumoraCore/Logging/Logger.h"
#include "LumoraCore/Sentry/SentryDebug.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/CoherentCache.h"
#include "LumoraCore/ServerBridge/Jobs/ErrorJobs.h"
#include "LumoraCore/ServerBridge/Jobs/SyncJobs.h"
#include "LumoraCore/Services/NodeURLs/NodeURLGenerator.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "Platform/Async/TaskGuard.h"
#include "Platform/Paths/ContainedPath.h"
#include "Platform/Storage/StorageInfoVolumes.h"
#include "Platform/Workspace/FileManagerRevealing.h"
#include "Platform/Workspace/LocalFolderOpening.h"
#include "Platform/Workspace/URLOpening.h"

#include <QDir>

namespace Lumora {

namespace {
constexpr char kRefreshErrorsFailedReport[] = "Failed to refresh synchro errors";

// The engine's database ids are 32-bit; the errors carry them widened.
qint32 errorSynchroId(qint64 synchroDbId)
{
    return static_cast<qint32>(synchroDbId);
}

QUrl errorItemFolder(const QUrl &item)
{
    // "/home/a/Sync/b.txt" first becomes "/home/a/Sync/" and then "/home/a/Sync". Both options are
    // needed to get a folder path without its final slash.
    return item.adjusted(QUrl::RemoveFilename | QUrl::StripTrailingSlash);
}

QUrl errorDirectoryURL(const QString &path)
{
    // Cleaning drops a trailing slash. Without it, errorItemFolder() would turn "/home/a/Sync/"
    // into the folder itself and not its parent.
    return QUrl::fromLocalFile(QDir::cleanPath(path));
}
} // namespace

SynchroErrorManager::SynchroErrorManager(QuorvantixDI::SimpleResolvable &container, QObject *parent)
    : SynchroErrorRepairing(parent), m_container(container)
{
}

void SynchroErrorManager::setShowingActivateOfflineSynchroSheet(std::optional<SynchroError> value)
{
    // Stored before the signal so that a slot reading the value sees the new one. There is no
    // comparison with the old value, so showing the same error again still notifies.
    m_activateOfflineSynchroSheet = std::move(value);
    Q_EMIT activateOfflineSynchroSheetChanged();
}

void SynchroErrorManager::setShowingLocalAccessSheet(std::optional<SynchroError> value)
{
    m_localAccessSheet = std::move(value);
    Q_EMIT localAccessSheetChanged();
}

void SynchroErrorManager::setShowingResolutionTipsSheet(std::optional<ExplanationsSheetType> value)
{
    m_resolutionTipsSheet = std::move(value);
    Q_EMIT resolutionTipsSheetChanged();
}

void SynchroErrorManager::setShowingVersionSelectorSheet(std::optional<ConflictsToResolve> value)
{
    m_versionSelectorSheet = std::move(value);
    Q_EMIT versionSelectorSheetChanged();
}

void SynchroErrorManager::setShowingGenericError(bool value)
{
    // Unlike the sheet setters, this one ignores an unchanged value: a second failure while the
    // flag is already true sends no signal, and the flag has to go back to false before another
    // failure is announced.
    if (value == m_isShowingGenericError)
        return;
    m_isShowingGenericError = value;
    Q_EMIT genericErrorChanged();
}

void SynchroErrorManager::handleConflicts(const QList<SynchroError> &errors)
{
    // Exactly one conflict is settled in the version selector sheet; any other number goes to the
    // resolution page with the whole list.
    if (errors.size() == 1) {
        setShowingVersionSelectorSheet(ConflictsToResolve{errors});
        return;
    }
    const auto router = m_container.resolve<ViewRouter<MainViewTab>>();
    // The tab is selected before the page is appended, so the activities tab is the current one
    // when the page arrives.
    router->setCurrentTabIfNecessary(MainViewTab::activities);
    router->append(MainViewDetail::quickConflictsResolution(errors));
}

QCoro::Task<> SynchroErrorManager::tryToRestartSynchro(SynchroError error)
{
    // Must be created before the wait, while both the manager and the container are known to
    // exist.
    const Platform::TaskGuard guard(this, m_container.lifetime());
    // The cell's button recorded the error's event; the service reports a failure once.
    const std::shared_ptr<SynchroActing> actions = m_container.resolve<SynchroActing>();
    const SynchroActionResult result =
        co_await actions->start(errorSynchroId(error.metadata.synchroDbId), SynchroActionOrigin::errorCell());
    // Only a failure raises the generic error; other results pass silently. The guard comes first
    // because the setter would otherwise run on a destroyed manager.
    if (guard && result == SynchroActionResult::failed)
        setShowingGenericError(true);
}

QCoro::Task<> SynchroErrorManager::refreshErrors(SynchroError error)
{
    const Platform::TaskGuard guard(this, m_container.lifetime());
    // A local copy of the address lives in the coroutine frame, so the report below can use the
    // container without reading a member of a manager that may be gone.
    QuorvantixDI::SimpleResolvable *container = &m_container;
    std::exception_ptr failure;
    try {
        co_await ErrorJobs(container).refreshSyncErrors(errorSynchroId(error.metadata.synchroDbId));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    // The request layer logged its own lines and put back the status it showed.
    if (guard.containerAlive())
        SentryDebug::captureError(QString::fromLatin1(kRefreshErrorsFailedReport), failure, *container);
    // This test is stricter than the one above: the report needs only the container, but the alert
    // also needs the manager to be alive.
    if (guard)
        setShowingGenericError(true);
}

QCoro::Task<bool> SynchroErrorManager::synchronizeOffline(SynchroError error)
{
    // Holds only the container: the answer is the sheet's, which may outlive this list's manager.
    QuorvantixDI::SimpleResolvable *container = &m_container;
    try {
        // The job logs the request, its answer or its failure.
        co_await SyncJobs(container).setSupportsVirtualFiles(static_cast<qint32>(error.metadata.synchroDbId), false);
    } catch (...) {
        // The failure becomes a plain false for the caller to present; the generic error of this
        // manager is not raised.
        co_return false;
    }
    co_return true;
}

void SynchroErrorManager::showResolutionTipsSheet(const SynchroError &error)
{
    // For a kind without tips nothing is set and no signal is sent, so the current sheet value
    // stays as it was.
    if (auto sheet = ExplanationsSheetType::forError(error))
        setShowingResolutionTipsSheet(std::move(sheet));
}

void SynchroErrorManager::showActivateOfflineSynchroSheet(const SynchroError &error)
{
    setShowingActivateOfflineSynchroSheet(error);
}

void SynchroErrorManager::showLocalAccessSheet(const SynchroError &error)
{
    setShowingLocalAccessSheet(error);
}

void SynchroErrorManager::navigateToSynchroCreation()
{
    // Without an application delegate the window is not opened, but the accounts tab is still
    // selected in the router.
    if (const auto app = m_container.resolve<AppDelegating>())
        app->openPreferencesWindow();
    m_container.resolve<ViewRouter<PreferencesViewTab>>()->setCurrentTab(PreferencesViewTab::accounts);
}

void SynchroErrorManager::navigateToExclusionRules()
{
    if (const auto app = m_container.resolve<AppDelegating>())
        app->openPreferencesWindow();
    const auto router = m_container.resolve<ViewRouter<PreferencesViewTab>>();
    // The tab comes first and the rules page is then appended, so the advanced tab is already
    // selected when the detail arrives.
    router->setCurrentTab(PreferencesViewTab::advanced);
    router->append(PreferencesViewDetail::synchroRules());
}

void SynchroErrorManager::navigateToLoginPage()
{
    m_container.resolve<MainWindowRouter>()->navigate(
        WindowRoute::onboarding(std::nullopt, std::nullopt, OnboardingStep::login()));
}

// The shared pointer in the coroutine frame keeps the cache alive during the wait. No manager is
// needed, which lets the sheets reach this through itemLocalPath().
QCoro::Task<std::optional<QString>> SynchroErrorManager::synchroLocalPath(qint64 synchroDbId,
                                                                          std::shared_ptr<CoherentCache> cache)
{
    const std::optional<Synchro> synchro = co_await cache->getSynchro(errorSynchroId(synchroDbId));
    if (!synchro)
        co_return std::nullopt;
    co_return synchro->localPath;
}

// The error is taken by value because its path is read after the wait, when the caller's own copy
// may be gone. An unknown synchronisation and a path outside its folder both give none.
QCoro::Task<std::optional<QString>> SynchroErrorManager::itemLocalPath(SynchroError error,
                                                                       std::shared_ptr<CoherentCache> cache,
                                                                       std::shared_ptr<NodeURLGenerator> urls)
{
    const std::optional<QString> synchroPath = co_await synchroLocalPath(error.metadata.synchroDbId, std::move(cache));
    if (!synchroPath)
        co_return std::nullopt;
    const std::optional<QUrl> item = itemURL(error.metadata.path, *synchroPath, *urls);
    if (!item)
        co_return std::nullopt;
    co_return item->toLocalFile();
}

// With the synchronisation at "/home/a/Sync", the destination "Rescue/b.txt" gives
// "/home/a/Sync/Rescue", whereas "../b.txt" leaves the synchronisation and gives none.
std::optional<QString> SynchroErrorManager::rescueFolderPath(const QString &destinationPath, const QString &synchroPath)
{
    // The destination comes from the engine: relative or absolute, it must lie in the
    // synchronisation, and the folder holding it is never above the synchronisation's own.
    const std::optional<QString> item = Platform::containedPath(synchroPath, destinationPath);
    if (!item)
        return std::nullopt;
    return Platform::containingFolder(synchroPath, *item);
}

QCoro::Task<std::optional<QString>> SynchroErrorManager::synchroFolder(qint64 synchroDbId, QString notFoundLine)
{
    const Platform::TaskGuard guard(this, m_container.lifetime());
    const Logger logger(Logger::xpcCategory(), m_container);
    std::optional<QString> localPath = co_await synchroLocalPath(synchroDbId, m_container.resolve<CoherentCache>());
    // Tested before the logger is used, since that was made from the container. None can thus mean
    // either that the manager is gone or that the synchronisation is unknown, and only the second
    // is logged.
    if (!guard)
        co_return std::nullopt;
    // The caller's line must contain %1, which receives the database id, so each action reports
    // the failure in its own words.
    if (!localPath)
        logger.error(notFoundLine.arg(synchroDbId));
    co_return localPath;
}

QCoro::Task<> SynchroErrorManager::openSynchroParentFolder(SynchroError error)
{
    const Platform::TaskGuard guard(this, m_container.lifetime());
    const Logger logger(Logger::xpcCategory(), m_container);
    const std::optional<QString> localPath = co_await synchroFolder(
        error.metadata.synchroDbId, QStringLiteral("[LM] Cannot open sync parent folder: sync %1 was not found"));
    if (!guard || !localPath)
        co_return;
    // The parent lies outside the synchronisation on purpose, so this does not go through
    // containingFolder(), which would stay inside.
    const QUrl parent = errorItemFolder(errorDirectoryURL(*localPath));
    const bool opened = co_await openLocalFolder(parent.toLocalFile());
    if (guard && !opened)
        logger.error(QStringLiteral("[LM] Failed to open sync parent folder: ") + parent.path());
}

QCoro::Task<> SynchroErrorManager::openRescueFolder(SynchroError error)
{
    const Platform::TaskGuard guard(this, m_container.lifetime());
    const Logger logger(Logger::xpcCategory(), m_container);
    const QString destinationPath = error.metadata.destinationPath;
    // Checked before the cache is asked, since without a destination there is no folder to derive.
    if (destinationPath.isEmpty()) {
        logger.error(QStringLiteral("[LM] Cannot open rescue folder: missing rescue destination path"));
        co_return;
    }
    const qint64 synchroDbId = error.metadata.synchroDbId;
    const std::optional<QString> localPath =
        co_await synchroFolder(synchroDbId, QStringLiteral("[LM] Cannot open rescue folder: sync %1 was not found"));
    if (!guard || !localPath)
        co_return;
    const std::optional<QString> folder = rescueFolderPath(destinationPath, *localPath);
    // None here means that the destination leaves the synchronisation. It is logged and nothing is
    // opened.
    if (!folder) {
        logger.error(
            QStringLiteral("[LM] Cannot open rescue folder: destination path leaves sync %1").arg(synchroDbId));
        co_return;
    }
    const bool opened = co_await openLocalFolder(*folder);
    if (guard && !opened)
        logger.error(QStringLiteral("[LM] Failed to open rescue folder: ") + *folder);
}

// The answer holds its own Drive, so callers can use it after the cache has moved on. The
// temporary pointer to the cache lasts until the end of the awaiting expression and so covers the
// wait.
QCoro::Task<std::optional<Drive>> SynchroErrorManager::getDrive(SynchroError error)
{
    const std::optional<SynchroContext> context =
        co_await m_container.resolve<CoherentCache>()->getSynchroContext(errorSynchroId(error.metadata.synchroDbId));
    if (!context)
        co_return std::nullopt;
    co_return context->drive.get();
}

QCoro::Task<> SynchroErrorManager::openItemRemotely(SynchroError error)
{
    // An item without a remote id has no web page to show, so this returns before any lookup.
    const std::optional<QString> remoteId = error.metadata.nodeId.remote;
    if (!remoteId)
        co_return;
    const Platform::TaskGuard guard(this, m_container.lifetime());
    const std::optional<Drive> drive = co_await getDrive(error);
    if (!guard || !drive)
        co_return;
    openURL(m_container.resolve<NodeURLGenerator>()->remoteURL(*remoteId, drive->driveId));
}

QCoro::Task<> SynchroErrorManager::renameItem(SynchroError error)
{
    // A remote item is renamed on its web page; only an item without a remote id is looked for on
    // disk. The id is tested before the error is moved from.
    if (error.metadata.nodeId.remote) {
        co_await openItemRemotely(std::move(error));
        co_return;
    }
    // Launching the file would not let the user rename it: show it selected instead.
    const Platform::TaskGuard guard(this, m_container.lifetime());
    const std::optional<QUrl> item = co_await itemLocation(std::move(error), Location::item);
    if (!guard || !item)
        co_return;
    co_await m_container.resolve<Platform::FileManagerRevealing>()->reveal(item->toLocalFile());
}

QCoro::Task<> SynchroErrorManager::openFolder(SynchroError error)
{
    const Platform::TaskGuard guard(this, m_container.lifetime());
    const std::optional<QUrl> item = co_await itemLocation(std::move(error), Location::item);
    // An unknown synchronisation or a path outside it has already been logged by the lookup, so
    // nothing is added here.
    if (guard && item)
        co_await openLocalFolder(item->toLocalFile());
}

QCoro::Task<> SynchroErrorManager::openParentFolder(SynchroError error)
{
    const Platform::TaskGuard guard(this, m_container.lifetime());
    // Differs from openFolder() only in the location asked for; itemLocation() keeps the answer
    // within the synchronisation.
    const std::optional<QUrl> folder = co_await itemLocation(std::move(error), Location::parent);
    if (guard && folder)
        co_await openLocalFolder(folder->toLocalFile());
}

// Common route from an error to a place on disk: the synchronisation's folder is found first, then
// the error's path is resolved inside it. Each way of failing is logged here or in
// synchroFolder(), so callers only need to test for none.
QCoro::Task<std::optional<QUrl>> SynchroErrorManager::itemLocation(SynchroError error, Location location)
{
    const Platform::TaskGuard guard(this, m_container.lifetime());
    const Logger logger(Logger::xpcCategory(), m_container);
    const qint64 synchroDbId = error.metadata.synchroDbId;
    const std::optional<QString> localPath =
        co_await synchroFolder(synchroDbId, QStringLiteral("[LM] Cannot open item location: sync %1 was not found"));
    // The guard is tested again although synchroFolder() tested its own, because this coroutine
    // goes on to resolve a service from the container.
    if (!guard || !localPath)
        co_return std::nullopt;
    const std::optional<QUrl> item = itemURL(error.metadata.path, *localPath, *m_container.resolve<NodeURLGenerator>());
    if (!item) {
        logger.error(QStringLiteral("[LM] Cannot open item location: path leaves sync %1").arg(synchroDbId));
        co_return std::nullopt;
    }
    // For "/home/a/Sync/Docs/b.txt" in "/home/a/Sync", item gives the file and parent gives
    // "/home/a/Sync/Docs".
    if (location == Location::item)
        co_return *item;
    // An item that is the synchronisation's folder itself has its parent outside: stay in it.
    co_return QUrl::fromLocalFile(Platform::containingFolder(*localPath, item->toLocalFile()));
}

QCoro::Task<> SynchroErrorManager::openShopURL(SynchroError error)
{
    const Platform::TaskGuard guard(this, m_container.lifetime());
    const std::optional<Drive> drive = co_await getDrive(std::move(error));
    // An unknown drive ends the action without a message; the address cannot be built without its
    // id.
    if (!guard || !drive)
        co_return;
    openURL(m_container.resolve<NodeURLGenerator>()->shopURL(drive->driveId));
}

QCoro::Task<> SynchroErrorManager::openWebPageDrive(SynchroError error)
{
    const Platform::TaskGuard guard(this, m_container.lifetime());
    const std::optional<Drive> drive = co_await getDrive(std::move(error));
    if (!guard || !drive)
        co_return;
    openURL(URLConstants::lumora(*m_container.resolve<ServiceHosts>(), drive->driveId));
}

void SynchroErrorManager::openSupportURL()
{
    openURL(URLConstants::help(*m_container.resolve<ServiceHosts>()));
}

// This desktop has no storage settings page: the file manager at the volume holding the
// synchronisation is where space is freed.
QCoro::Task<> SynchroErrorManager::openPreferencesSystemStorage(SynchroError error)
{
    const Platform::TaskGuard guard(this, m_container.lifetime());
    const Logger logger(Logger::xpcCategory(), m_container);
    const qint64 synchroDbId = error.metadata.synchroDbId;
    const std::optional<QString> localPath =
        co_await synchroFolder(synchroDbId, QStringLiteral("[LM] Cannot open sync volume: sync %1 was not found"));
    if (!guard || !localPath)
        co_return;
    const std::optional<Platform::VolumeIdentity> volume = Platform::StorageInfoVolumes().volumeOf(*localPath);
    // A missing volume is both logged and shown as the generic error, whereas an unknown
    // synchronisation is only logged by synchroFolder().
    if (!volume) {
        logger.error(QStringLiteral("[LM] Cannot open sync volume: no volume holds sync %1").arg(synchroDbId));
        setShowingGenericError(true);
        co_return;
    }
    // Opens the root of the volume, not the synchronisation's folder, so that everything taking up
    // space there can be reached.
    co_await openLocalFolder(volume->rootPath);
}

// The desktop's opener only logs this: this system has no such settings page, so no cell
// offers it.
void SynchroErrorManager::openPreferencesSystemNimbra()
{
    openURL(SystemPreferencesURL::endpointSecurityExtension());
}

void SynchroErrorManager::recordClick(const QString &event)
{
    // Category and action are the same for every click, so the event name is what tells the
    // buttons apart.
    m_container.resolve<MatomoUtils>()->track(MatomoUtils::EventCategory::errors(), MatomoUtils::UserAction::click,
                                              event);
}

void SynchroErrorManager::closeApp()
{
    // The delegate asks the engine to quit, bounds the wait and exits whatever the answer.
    m_container.resolve<AppDelegating>()->requestTerminate(TerminationCause::userQuit);
}

void SynchroErrorManager::openURL(const QUrl &url)
{
    // The opener's answer is ignored, so an address it does not open raises no alert from here.
    m_container.resolve<Platform::URLOpening>()->open(url);
}

QCoro::Task<bool> SynchroErrorManager::openLocalFolder(QString path)
{
    // The qualified name selects the platform function; without it the call would look up this
    // method. This is not a coroutine: it passes the path and both services on and returns the
    // task, so no member is read once the task is returned.
    return Platform::openLocalFolder(std::move(path), m_container.resolve<Platform::URLOpening>(),
                                     m_container.resolve<Platform::FileManagerRevealing>());
}

} // namespace Lumora
