/*
 * Serves the folder tree of one drive from engine jobs and hands the chosen folder back to the add
 * flow. Listing and creating run as static coroutines: they look the drive up in the cache, send a
 * node job and turn the answer into tree rows. Since the page or the container may go while they
 * wait, they ask a guard tied to both before touching either again. Selection and error flag are
 * the page's own state, and changes to both go out through the one changed signal.
 */
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/SelectRemoteFolderViewModel.h"

#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AddAdvancedSynchroFlowViewModel.h"
#include "LumoraCore/Constants/Constants.h"
#include "LumoraCore/Sentry/SentryDebug.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/CoherentCache.h"
#include "LumoraCore/ServerBridge/Jobs/NodeJobs.h"
#include "Platform/Async/TaskGuard.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

namespace {

// What the engine reports as the size of a folder it did not measure.
constexpr qint64 kRemoteFolderUnknownSize = -1;

QCoro::Task<std::optional<Drive>> remoteFolderCachedDrive(QuorvantixDI::SimpleResolvable &container, qint64 driveDbId)
{
    const auto cache = container.resolve<CoherentCache>();
    if (!cache)
        co_return std::nullopt;
    // Narrowed because the cache takes a 32-bit database id, while the page carries 64 bits.
    co_return co_await cache->getDrive(static_cast<qint32>(driveDbId));
}

} // namespace

SelectRemoteFolderViewModel::SelectRemoteFolderViewModel(UIDrive drive, AddAdvancedSynchroFlowViewModel &flow,
                                                         QuorvantixDI::SimpleResolvable &container, QObject *parent)
    : QObject(parent), m_drive(std::move(drive)), m_flow(&flow), m_container(container)
{
}

FileTreeItem SelectRemoteFolderViewModel::rootItem() const
{
    // The last flag is the one fetchSubFolders fills from !accessDenied, so the root counts as
    // accessible; its size is left unknown.
    return FileTreeItem(Constants::lumoraRootNodeId(), m_drive.name, QString(), std::nullopt, true, true);
}

Binding<bool> SelectRemoteFolderViewModel::isShowingGenericErrorBinding()
{
    // Writes go through the setter, so an alert dismissed by its widget also emits changed.
    return Binding<bool>(
        this, [this] { return m_isShowingGenericError; }, [this](const bool &value) { setShowingGenericError(value); });
}

QCoro::Task<std::vector<FileTreeItem>>
SelectRemoteFolderViewModel::fetchSubFolders(QPointer<SelectRemoteFolderViewModel> self, FileTreeItem item)
{
    // The tree may ask after its page went: nothing to list then.
    if (!self)
        co_return {};
    QuorvantixDI::SimpleResolvable &container = self->m_container;
    // The QPointer was checked for this moment only; after a wait the guard answers for the page
    // and the container together.
    const Platform::TaskGuard guard(self.data(), container.lifetime());
    const std::optional<Drive> drive = co_await remoteFolderCachedDrive(container, self->m_drive.dbId);
    if (!guard || !drive)
        co_return {};
    QList<NodeInfo> nodes;
    try {
        nodes = co_await NodeJobs(&container).getNodeSubfolders(drive->userDbId, drive->driveId, item.id(), true);
    } catch (...) {
        // The report needs the container, so an error that arrives after its end is dropped.
        if (guard)
            SentryDebug::captureError(QStringLiteral("[LM] Failed to list the remote subfolders"),
                                      std::current_exception(), container);
        co_return {};
    }
    // From here on only local values are used, so the guard is not asked again after the last
    // wait.
    std::vector<FileTreeItem> folders;
    folders.reserve(nodes.size());
    // A size of -1 becomes no size at all, while 0 stays a measured size of zero.
    for (const NodeInfo &node : nodes)
        folders.emplace_back(node.nodeId, node.name, node.path,
                             node.size == kRemoteFolderUnknownSize ? std::nullopt : std::optional<qint64>(node.size),
                             true, !node.accessDenied);
    co_return folders;
}

bool SelectRemoteFolderViewModel::isFolderName(const QString &name)
{
    // The dots are compared as whole names: ".." is refused, "..." and ".config" pass. Nothing is
    // trimmed, so a single space passes too.
    return !name.isEmpty() && name != QStringLiteral(".") && name != QStringLiteral("..") && !name.contains(u'/') &&
           !name.contains(QChar(u'\0'));
}

QCoro::Task<std::optional<FileTreeItem>>
SelectRemoteFolderViewModel::createFolder(QPointer<SelectRemoteFolderViewModel> self, FileTreeItem parent, QString name)
{
    if (!self)
        co_return std::nullopt;
    // The name goes to the engine as a relative path: anything but one component would make
    // another folder than the one typed.
    if (!isFolderName(name)) {
        self->setShowingGenericError(true);
        co_return std::nullopt;
    }
    QuorvantixDI::SimpleResolvable &container = self->m_container;
    const Platform::TaskGuard guard(self.data(), container.lifetime());
    const std::optional<Drive> drive = co_await remoteFolderCachedDrive(container, self->m_drive.dbId);
    if (!guard || !drive)
        co_return std::nullopt;
    const NodeJobs jobs(&container);
    std::optional<NodeInfo> created;
    QString nodeId;
    try {
        nodeId = co_await jobs.createMissingFolders(drive->userDbId, drive->driveId, parent.id(), name);
        // The second request uses the container again, hence the question between the two. An
        // exception from either request leaves created empty, and one test below covers both.
        if (guard)
            created = co_await jobs.getNodeInfo(drive->userDbId, drive->driveId, nodeId, true);
    } catch (...) {
    }
    if (!guard)
        co_return std::nullopt;
    if (!created) {
        self->setShowingGenericError(true);
        co_return std::nullopt;
    }
    // The row shows the name as typed; the path comes from the engine's answer.
    co_return FileTreeItem(nodeId, name, created->path, std::nullopt, true, true);
}

void SelectRemoteFolderViewModel::setSelectedFolder(std::optional<FileTreeItem> folder)
{
    // An empty value clears the selection. Unlike the error flag, setting an equal value still
    // emits changed.
    m_selectedFolder = std::move(folder);
    Q_EMIT changed();
}

void SelectRemoteFolderViewModel::confirmSelection()
{
    if (!m_selectedFolder || !m_flow)
        return;
    // Set before navigating, so the main page already finds the folder when the flow switches to
    // it.
    m_flow->setSelectedRemoteFolder(m_selectedFolder);
    m_flow->navigate(AddAdvancedSynchroFlowViewModel::State::main);
}

void SelectRemoteFolderViewModel::cancel()
{
    if (m_flow)
        m_flow->navigate(AddAdvancedSynchroFlowViewModel::State::main);
}

void SelectRemoteFolderViewModel::setShowingGenericError(bool value)
{
    // A binding that writes back the value it has just read causes no further signal.
    if (m_isShowingGenericError == value)
        return;
    m_isShowingGenericError = value;
    Q_EMIT changed();
}

} // namespace Lumora
