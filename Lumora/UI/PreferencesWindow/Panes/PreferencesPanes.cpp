/*
 * Makes any preferences page from a table. The router's detail names a kind, and the row of that
 * kind supplies the host's name, its title and the function that builds the page widget. The
 * functions capture nothing: what they need comes through the context, including the data that
 * detail pages read from the router's detail. A new page therefore needs a new kind and a new row
 * here, not a new branch.
 */
#include "Lumora/UI/PreferencesWindow/Panes/PreferencesPanes.h"

#include "Lumora/UI/PreferencesWindow/Accounts/AccountsView.h"
#include "Lumora/UI/PreferencesWindow/Advanced/AdvancedPreferencesView.h"
#include "Lumora/UI/PreferencesWindow/Advanced/DataManagement/DataManagementPreferencesDetailView.h"
#include "Lumora/UI/PreferencesWindow/Advanced/DataManagement/DataManagementPreferencesView.h"
#include "Lumora/UI/PreferencesWindow/Advanced/Debug/AdvancedPreferencesDebugView.h"
#include "Lumora/UI/PreferencesWindow/Advanced/Proxy/AdvancedPreferencesNetworkView.h"
#include "Lumora/UI/PreferencesWindow/Advanced/SynchroRules/SynchroRulesPreferencesDetailView.h"
#include "Lumora/UI/PreferencesWindow/Advanced/SynchroRules/SynchroRulesPreferencesView.h"
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AdvancedSynchroView.h"
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/FileDialogFolderChooser.h"
#include "Lumora/UI/PreferencesWindow/General/GeneralPreferencesView.h"
#include "Lumora/UI/PreferencesWindow/SyncedDrive/BlacklistPreferencesView.h"
#include "Lumora/UI/PreferencesWindow/SyncedDrive/SyncedLumoraView.h"
#include "LumoraCore/Services/SyncCreation/SyncCreatorFactory.h"
#include "LumoraCoreUI/Widgets/Navigation/PaneTable.h"

#include <array>

namespace Lumora {

namespace {

using Kind = PreferencesViewDetail::Kind;
using Context = PreferencesPaneContext;

// The size is written out by hand and has to follow the rows: with 12 declared, a thirteenth row
// does not compile, while a removed row leaves an empty entry at the end. The last five rows
// differ from the first seven in that their pages take data from the detail. Each factory passes
// nullptr as the parent, leaving the widget's placement to the host.
const std::array<Pane<Kind, Context>, 12> kPanes{{
    {Kind::general, "GeneralPreferencesViewController",
     [](const Context &c) { return c.services.texts.sidebarItemGeneral(); },
     [](const Context &c) -> QWidget * {
         // The explicit QWidget return type gives the factories one signature, although each makes
         // a different view.
         return new GeneralPreferencesView(c.repository, c.viewModel, c.container, nullptr);
     }},
    {Kind::accounts, "AccountsPreferencesViewController",
     [](const Context &c) { return c.services.texts.sidebarItemAccounts(); },
     [](const Context &c) -> QWidget * { return new AccountsView(c.viewModel, c.container, nullptr); }},
    {Kind::advanced, "AdvancedPreferencesViewController",
     [](const Context &c) { return c.services.texts.sidebarItemAdvanced(); },
     [](const Context &c) -> QWidget * { return new AdvancedPreferencesView(c.container, nullptr); }},
    {Kind::network, "AdvancedPreferencesNetworkViewController",
     [](const Context &c) { return c.services.texts.networkSettings(); },
     [](const Context &c) -> QWidget * {
         // Here the container comes before the repository, the reverse of the General page above.
         return new AdvancedPreferencesNetworkView(c.container, c.repository, nullptr);
     }},
    {Kind::dataManagement, "DataManagementPreferencesViewController",
     [](const Context &c) { return c.services.texts.dataManagementSettings(); },
     [](const Context &c) -> QWidget * { return new DataManagementPreferencesView(c.container, nullptr); }},
    {Kind::synchroRules, "SynchroRulesPreferencesViewController",
     [](const Context &c) { return c.services.texts.syncRules(); },
     [](const Context &c) -> QWidget * { return new SynchroRulesPreferencesView(c.container, nullptr); }},
    {Kind::debug, "AdvancedPreferencesDebugViewController",
     [](const Context &c) { return c.services.texts.logLevelDebug(); },
     [](const Context &c) -> QWidget * {
         return new AdvancedPreferencesDebugView(c.container, c.repository, nullptr);
     }},
    {Kind::syncedLumora, "SyncedLumoraPreferencesViewController",
     [](const Context &c) { return c.services.texts.labelLumoraManagement(); },
     [](const Context &c) -> QWidget * {
         // The drive is there to dereference only when the detail is of the syncedLumora kind.
         // That holds because the row is picked by the detail's own kind; calling this function
         // for another kind would break it.
         const PreferencesViewDetail::SyncedDrive &synced = *c.detail.syncedDrive();
         return new SyncedLumoraView(c.container, synced.drive, synced.userDbId,
                                     defaultSyncCreatorFactory(&c.container), nullptr);
     }},
    {Kind::advancedSynchros, "AdvancedSynchroPreferencesViewController",
     [](const Context &c) { return c.services.texts.advancedSyncTitle(); },
     [](const Context &c) -> QWidget * {
         // Depends on the advancedSynchros kind in the same way. A new folder chooser is made for
         // each page, so pages do not share one.
         return new AdvancedSynchroView(
             *c.detail.advancedSynchrosDrive(),
             AdvancedSynchroServices{.creators = defaultSyncCreatorFactory(&c.container),
                                     .folderChooser = std::make_shared<FileDialogFolderChooser>()},
             c.container, nullptr);
     }},
    {Kind::dataManagementDetail, "DataManagementPreferencesDetailViewController",
     [](const Context &c) { return c.services.texts.dataManagementSettings(); },
     [](const Context &c) -> QWidget * {
         // The item picks the service inside the view only; the title above is the one the index
         // uses.
         return new DataManagementPreferencesDetailView(c.container, *c.detail.dataManagementItem(), c.repository,
                                                        nullptr);
     }},
    {Kind::synchroRulesDetail, "SynchroRulesPreferencesDetailViewController",
     [](const Context &c) { return title(*c.detail.synchroRulesItem(), c.services.texts); },
     [](const Context &c) -> QWidget * {
         // The item is read twice, once for the title and once for the view, so both always speak
         // of the same kind of rule. This is the only page given the exclusion repository.
         return new SynchroRulesPreferencesDetailView(c.container, *c.detail.synchroRulesItem(), c.exclusionRepository,
                                                      nullptr);
     }},
    {Kind::blacklist, "BlacklistPreferencesViewController",
     [](const Context &c) { return c.services.texts.titleManageSynchronization(); },
     [](const Context &c) -> QWidget * {
         // The view gets just the synchronisation's id; the user, drive and root node ids go into
         // the fetcher. The target belongs to the detail, so its root node is passed without being
         // moved.
         const PreferencesViewDetail::BlacklistTarget &target = *c.detail.blacklistTarget();
         return new BlacklistPreferencesView(
             c.container, target.synchroDbId,
             BlacklistPreferencesView::engineFetcher(target.userDbId, target.driveId, target.rootNodeId, c.container),
             nullptr);
     }},
}};

} // namespace

TitledViewController *makePreferencesPane(const PreferencesPaneContext &context)
{
    // The kind is taken from the same detail the context carries, which is what lets the detail
    // rows dereference their data unchecked. Passing a kind from elsewhere would break that match.
    return makePane<Kind, Context>(kPanes, context.detail.kind(), context, context.services.router);
}

} // namespace Lumora
