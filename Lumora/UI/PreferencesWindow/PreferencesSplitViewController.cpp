/*
 * Puts a sidebar beside a page and swaps the page whenever the router publishes a path.
 * Construction goes from the data objects to the split view and then to the path subscription,
 * because building a page needs the first two. Showing and hiding run apart from that:
 * viewWillAppear starts the view model following and queues the loads, and viewDidDisappear stops
 * the following. The loads report through the data objects shared by the pages, so a page change
 * does not restart them.
 */
#include "Lumora/UI/PreferencesWindow/PreferencesSplitViewController.h"

#include "Lumora/Routers/ViewRouter.h"
#include "Lumora/UI/PreferencesWindow/Data/ExclusionRepository.h"
#include "Lumora/UI/PreferencesWindow/Data/PreferencesRepository.h"
#include "Lumora/UI/PreferencesWindow/Data/PreferencesViewModel.h"
#include "Lumora/UI/PreferencesWindow/Panes/PreferencesPanes.h"
#include "Lumora/UI/PreferencesWindow/PreferencesSidebarViewController.h"
#include "LumoraCoreUI/Widgets/Navigation/BaseViewController.h"
#include "LumoraCoreUI/Widgets/Navigation/TitledViewController.h"
#include "Platform/Async/Spawn.h"
#include "Platform/Settings/Settings.h"
#include "Platform/Settings/SettingsKeys.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QSplitter>

namespace Lumora {

namespace {

// A load whose failure the window drops: the pages keep what the data object held.
QCoro::Task<> droppingErrors(QCoro::Task<> load)
{
    // The task is a by-value parameter, so this coroutine's frame keeps it until it ends. Awaiting
    // it rethrows its error here, where the error stops; without that, a failed settings load
    // would leave loadData before it awaited the exclusions.
    try {
        co_await std::move(load);
    } catch (...) {
    }
}

} // namespace

PreferencesSplitViewController::PreferencesSplitViewController(QuorvantixDI::SimpleResolvable &container,
                                                               QWidget *parent)
    : SplitViewController(parent), m_container(container), m_viewModel(new PreferencesViewModel(container, this)),
      m_repository(new PreferencesRepository(container, this)),
      m_exclusionRepository(new ExclusionRepository(container, this))
{
    setObjectName(QStringLiteral("PreferencesSplitViewController"));
    setupSplitView();
    bindViewModel();
}

PreferencesSplitViewController::~PreferencesSplitViewController() = default;

void PreferencesSplitViewController::setupSplitView()
{
    splitView()->setOrientation(Qt::Horizontal);
    m_sidebar = new PreferencesSidebarViewController(m_container);
    m_sidebar->setFixedWidth(sidebarWidth);
    splitView()->addWidget(m_sidebar);
    // Until the router's path arrives, on the next turn.
    auto *placeholder = new BaseViewController;
    placeholder->setObjectName(QStringLiteral("BaseViewController"));
    splitView()->addWidget(placeholder);
    setCurrentContentViewController(placeholder);
    // Indexes follow the order of addition: 0 is the sidebar, 1 the page. Neither can be dragged
    // shut, and the page takes the extra width.
    splitView()->setCollapsible(0, false);
    splitView()->setCollapsible(1, false);
    splitView()->setStretchFactor(1, 1);
    setAutosave(m_container.resolve<Platform::Settings>(), Platform::SettingsKeys::preferencesSplitViewAutoSave);
}

void PreferencesSplitViewController::bindViewModel()
{
    // The pointer turns null when the controller is destroyed, so a path delivered after that is
    // dropped.
    const QPointer<PreferencesSplitViewController> self(this);
    m_pathSubscription =
        m_container.resolve<ViewRouter<PreferencesViewTab>>()->currentPathPublisher().receiveOnMain().sink(
            [self](const Path<PreferencesViewTab> &path) {
                if (self)
                    self->onPathChange(path);
            });
}

void PreferencesSplitViewController::viewWillAppear()
{
    m_viewModel->startFollowing();
    // The lambda is no coroutine itself: it passes the guard and the pointer as arguments, which
    // loadData's frame keeps once the lambda is gone.
    Platform::spawnNextTurn(
        [guard = Platform::TaskGuard(this, m_container.lifetime()), self = this] { return loadData(guard, self); },
        QStringLiteral("Preferences data loads"));
}

void PreferencesSplitViewController::viewDidDisappear()
{
    m_viewModel->stopFollowing();
}

QCoro::Task<> PreferencesSplitViewController::loadData(Platform::TaskGuard guard, PreferencesSplitViewController *self)
{
    // The controller may have been destroyed in the turn between the request and this call, so the
    // guard is checked before self is first used.
    if (!guard)
        co_return;
    // Started together; each data object publishes what it gets as it gets it.
    QCoro::Task<> settings = droppingErrors(self->m_repository->refreshData());
    QCoro::Task<> exclusions = droppingErrors(self->m_exclusionRepository->refreshData());
    // Called before the first co_await, since self is only covered by the check above until this
    // coroutine suspends.
    self->m_viewModel->fetchInitialData();
    // Nothing of the window is touched after the loads: they publish through their data objects.
    co_await std::move(settings);
    co_await std::move(exclusions);
}

void PreferencesSplitViewController::onPathChange(const Path<PreferencesViewTab> &path)
{
    // The detail is not compared with the one on show, so a path ending in the same detail builds
    // its page again.
    switchContentViewController(
        makePage(path.details.isEmpty() ? PreferencesViewDetail::general() : path.details.last()));
}

QWidget *PreferencesSplitViewController::makePage(const PreferencesViewDetail &detail)
{
    // This local ends with the call, while the data objects passed beside it live as long as the
    // controller.
    const PreferencesPaneServices services(m_container);
    return makePreferencesPane({.container = m_container,
                                .services = services,
                                .repository = *m_repository,
                                .exclusionRepository = *m_exclusionRepository,
                                .viewModel = *m_viewModel,
                                .detail = detail});
}

} // namespace Lumora
