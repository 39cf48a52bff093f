/*
 * Carries out what a click or menu choice on an activity row asks for. The public actions track
 * their event, then resolve services from the container at the moment of use. Folder actions meet
 * in openLocalFolder, which turns a relative path into a local one and starts a detached
 * coroutine. Copying a share link also runs detached: copyShareLink shows a progress notification
 * and packs all that is needed into a ShareLinkCopy, and runShareLinkCopy later replaces that
 * notification's message with success or failure, unless its guard has ended.
 */
#include "Lumora/UI/MainWindow/Activities/Table/ActivityRowActions.h"

#include "Lumora/UI/MainWindow/Shared/Errors/SynchroErrorsInformationBlockView.h"
#include "LumoraCore/Logging/Logger.h"
#include "LumoraCore/Services/NodeURLs/NodeURLGenerator.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "LumoraCoreUI/Utils/SidebarNotification/SidebarNotificationPresenting.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "Platform/Async/FailureText.h"
#include "Platform/Async/Spawn.h"
#include "Platform/Async/TaskGuard.h"
#include "Platform/Clipboard/ClipboardWriting.h"
#include "Platform/Paths/FileUrl.h"
#include "Platform/Workspace/FileManagerRevealing.h"
#include "Platform/Workspace/LocalFolderOpening.h"
#include "Platform/Workspace/URLOpening.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

namespace {

using ShareLinkNotification = SidebarNotificationState;

// The workspace's answer is not used here.
QCoro::Task<> showFolder(QString path, std::shared_ptr<Platform::URLOpening> opener,
                         std::shared_ptr<Platform::FileManagerRevealing> fileManager)
{
    // The arguments are held by value in the coroutine's frame, so they last through the await
    // after the caller has returned.
    co_await Platform::openLocalFolder(std::move(path), std::move(opener), std::move(fileManager));
}

// Everything the copy needs, taken when it starts: the row may be gone by the time it ends.
struct ShareLinkCopy {
    QString nodeId;
    qint64 driveDbId;
    std::shared_ptr<NodeURLGenerator> urls;
    std::shared_ptr<Platform::ClipboardWriting> clipboard;
    std::shared_ptr<SidebarNotificationPresenting> presenter;
    Logger logger;
    // Both outcomes are built beforehand, so the coroutine needs neither the texts nor the
    // container to report one.
    ShareLinkNotification copied;
    ShareLinkNotification failed;
    // The container the logger and the presenter come from.
    Platform::TaskGuard guard;
};

// Taking the copy by value keeps it in the coroutine's frame across the await; a reference would
// dangle once copyShareLink returns.
QCoro::Task<> runShareLinkCopy(ShareLinkCopy copy)
{
    std::exception_ptr failure;
    try {
        const QUrl link = co_await copy.urls->shareURL(copy.nodeId, copy.driveDbId);
        // The container may have ended while the link was awaited; then the clipboard is left
        // alone.
        if (!copy.guard)
            co_return;
        // One write that replaces what the clipboard held: refused, the user's copy stays.
        if (!copy.clipboard->copyURL(link))
            throw ShareLinkCopyError();
    } catch (...) {
        // Holds both an error from shareURL and the refused clipboard write thrown above, so they
        // are reported in one way.
        failure = std::current_exception();
    }
    // Asked again because an exception from shareURL skips the check inside the try, and the
    // logger and presenter must not be used once the container is gone.
    if (!copy.guard)
        co_return;
    if (!failure) {
        copy.presenter->show(copy.copied);
        co_return;
    }
    copy.logger.error(QString::fromLatin1(kShareLinkFailedLog) + Platform::failureText(failure));
    copy.presenter->show(copy.failed);
}

} // namespace

// The container is kept by reference, so it must outlive this object.
ActivityRowActions::ActivityRowActions(QuorvantixDI::SimpleResolvable &container) : m_container(container)
{
}

void ActivityRowActions::track(const QString &name) const
{
    m_container.resolve<MatomoUtils>()->track(MatomoUtils::EventCategory::activityPage(),
                                              MatomoUtils::UserAction::click, name);
}

void ActivityRowActions::openLocalFolder(const QUrl &relativePath, const UISynchroNodeContext &context) const
{
    // The result is empty when the path would lead outside the synchronisation; the click is then
    // tracked but opens nothing.
    const auto url = m_container.resolve<NodeURLGenerator>()->localURL(Platform::FileUrl::path(relativePath),
                                                                       context.synchro.localPath);
    // The row's type comes from the engine: a file where a folder is expected is only shown.
    if (url)
        Platform::runDetached(showFolder(url->toLocalFile(), m_container.resolve<Platform::URLOpening>(),
                                         m_container.resolve<Platform::FileManagerRevealing>()),
                              QStringLiteral("ActivityRowActions.openLocalFolder"));
}

void ActivityRowActions::openParentFolder(const UISynchroNodeContext &context) const
{
    track(QStringLiteral("openItemFolder"));
    openLocalFolder(context.node.parentFolder(), context);
}

void ActivityRowActions::openInFinder(const UISynchroNodeContext &context) const
{
    track(QStringLiteral("openItem"));
    // A moved or renamed folder is opened where it is now: its former path may be gone.
    const bool isFolder = context.node.type == UINodeType::directory;
    // The folder Docs/Photos opens itself, while the file Docs/report.txt opens Docs.
    openLocalFolder(isFolder ? context.node.relevantPath() : context.node.parentFolder(), context);
}

void ActivityRowActions::openInBrowser(const UISynchroNodeContext &context) const
{
    track(QStringLiteral("openItemWeb"));
    // The web address takes the drive's driveId, whereas copyShareLink passes its dbId; the two
    // are not interchangeable.
    m_container.resolve<Platform::URLOpening>()->open(
        m_container.resolve<NodeURLGenerator>()->remoteURL(context.node.remoteID, context.drive.driveId));
}

void ActivityRowActions::copyShareLink(const UISynchroNodeContext &context) const
{
    track(QStringLiteral("copyItemWebLink"));
    const auto lookup = m_container.resolve<LocalizedTextLookup>();
    const LumoraLocalizable texts(*lookup);
    auto presenter = m_container.resolve<SidebarNotificationPresenting>();
    // Shown before the task starts, so it cannot cover a result that comes at once. It passes no
    // duration, whereas both results pass the default one.
    presenter->show(ShareLinkNotification(
        std::nullopt, ShareLinkNotification::NotificationText(texts.copyingLink(), std::nullopt), true, std::nullopt));
    // The values follow the field order of ShareLinkCopy, so a field added or moved there has to
    // be matched here. Ids are copied out of the context, which leaves nothing pointing at the
    // row.
    ShareLinkCopy copy{
        context.node.remoteID, context.drive.dbId, m_container.resolve<NodeURLGenerator>(),
        m_container.resolve<Platform::ClipboardWriting>(), presenter, Logger(Logger::generalCategory(), m_container),
        // The strong green: the medium one is under 3:1 as a small symbol on the light page.
        ShareLinkNotification(ShareLinkNotification::NotificationIcon(LumoraResources::checkmarkCircle(),
                                                                      asColor(ColorToken::statusStrongSuccess)),
                              ShareLinkNotification::NotificationText(texts.linkCopiedToClipboardTitle(), std::nullopt),
                              false, ShareLinkNotification::defaultDuration),
        ShareLinkNotification(ShareLinkNotification::NotificationIcon(LumoraResources::warning(),
                                                                      asColor(ColorToken::statusMediumWarning)),
                              ShareLinkNotification::NotificationText(texts.errorCopyingShareLink(), std::nullopt),
                              false, ShareLinkNotification::defaultDuration),
        Platform::TaskGuard(m_container.lifetime())};
    // The presenter was copied into the struct, not moved, and the whole struct now passes to the
    // coroutine; copy is spent after this line.
    Platform::runDetached(runShareLinkCopy(std::move(copy)), QStringLiteral("copy share link"));
}

void ActivityRowActions::navigateToErrorsView() const
{
    track(QStringLiteral("openErrors"));
    // Only the container is needed: the errors page does not depend on which row asked for it.
    SynchroErrorsInformationBlockView::navigateToErrors(m_container);
}

} // namespace Lumora
