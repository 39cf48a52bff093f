#include "Lumora/UI/PreferencesWindow/PreferencesSplitViewController.h"

#include "Lumora/Routers/ViewRouter.h"
#include "Lumora/UI/PreferencesWindow/Data/ExclusionRepository.h"
#include "Lumora/UI/PreferencesWindow/Data/PreferencesRepository.h"
#include "Lumora/UI/PreferencesWindow/Data/PreferencesViewModel.h"
#include "Lumora/UI/PreferencesWindow/Panes/AccountsPreferencesViewController.h"
#include "Lumora/UI/PreferencesWindow/Panes/AdvancedPreferencesDebugViewController.h"
#include "Lumora/UI/PreferencesWindow/Panes/AdvancedPreferencesNetworkViewController.h"
#include "Lumora/UI/PreferencesWindow/Panes/AdvancedPreferencesViewController.h"
#include "Lumora/UI/PreferencesWindow/Panes/AdvancedSynchroPreferencesViewController.h"
#include "Lumora/UI/PreferencesWindow/Panes/BlacklistPreferencesViewController.h"
#include "Lumora/UI/PreferencesWindow/Panes/DataManagementPreferencesDetailViewController.h"
#include "Lumora/UI/PreferencesWindow/Panes/DataManagementPreferencesViewController.h"
#include "Lumora/UI/PreferencesWindow/Panes/GeneralPreferencesViewController.h"
#include "Lumora/UI/PreferencesWindow/Panes/SyncedLumoraPreferencesViewController.h"
#include "Lumora/UI/PreferencesWindow/Panes/SynchroRulesPreferencesDetailViewController.h"
#include "Lumora/UI/PreferencesWindow/Panes/SynchroRulesPreferencesViewController.h"
#include "Lumora/UI/PreferencesWindow/PreferencesSidebarViewController.h"
#include "LumoraCoreUI/Widgets/Navigation/BaseViewController.h"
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
    splitView()->setCollapsible(0, false);
    splitView()->setCollapsible(1, false);
    splitView()->setStretchFactor(1, 1);
    setAutosave(m_container.resolve<Platform::Settings>(), Platform::SettingsKeys::preferencesSplitViewAutoSave);
}

void PreferencesSplitViewController::bindViewModel()
{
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
    if (!guard)
        co_return;
    // Started together; each data object publishes what it gets as it gets it.
    QCoro::Task<> settings = droppingErrors(self->m_repository->refreshData());
    QCoro::Task<> exclusions = droppingErrors(self->m_exclusionRepository->refreshData());
    self->m_viewModel->fetchInitialData();
    // Nothing of the window is touched after the loads: they publish through their data objects.
    co_await std::move(settings);
    co_await std::move(exclusions);
}

void PreferencesSplitViewController::onPathChange(const Path<PreferencesViewTab> &path)
{
    switchContentViewController(
        makePage(path.details.isEmpty() ? PreferencesViewDetail::general() : path.details.last()));
}

QWidget *PreferencesSplitViewController::makePage(const PreferencesViewDetail &detail)
{
    using Kind = PreferencesViewDetail::Kind;
    switch (detail.kind()) {
    case Kind::general:
        return new GeneralPreferencesViewController(m_container, *m_repository, *m_viewModel);
    case Kind::accounts:
        return new AccountsPreferencesViewController(m_container, *m_viewModel);
    case Kind::advanced:
        return new AdvancedPreferencesViewController(m_container);
    case Kind::network:
        return new AdvancedPreferencesNetworkViewController(m_container, *m_repository);
    case Kind::dataManagement:
        return new DataManagementPreferencesViewController(m_container);
    case Kind::synchroRules:
        return new SynchroRulesPreferencesViewController(m_container);
    case Kind::debug:
        return new AdvancedPreferencesDebugViewController(m_container, *m_repository);
    case Kind::syncedLumora: {
        const PreferencesViewDetail::SyncedDrive &synced = *detail.syncedDrive();
        return new SyncedLumoraPreferencesViewController(m_container, synced.drive, synced.userDbId);
    }
    case Kind::advancedSynchros:
        return new AdvancedSynchroPreferencesViewController(m_container, *detail.advancedSynchrosDrive());
    case Kind::dataManagementDetail:
        return new DataManagementPreferencesDetailViewController(m_container, *detail.dataManagementItem(),
                                                                 *m_repository);
    case Kind::synchroRulesDetail:
        return new SynchroRulesPreferencesDetailViewController(m_container, *detail.synchroRulesItem(),
                                                               *m_exclusionRepository);
    case Kind::blacklist: {
        const PreferencesViewDetail::BlacklistTarget &target = *detail.blacklistTarget();
        return new BlacklistPreferencesViewController(m_container, target.userDbId, target.driveId, target.synchroDbId,
                                                      target.rootNodeId);
    }
    }
    Q_UNREACHABLE();
}

} // namespace Lumora
