/*
 * Builds the page of one synchronised drive and its titled host. The drive, the user's id and a
 * sync creator factory go into the view, while the host takes its title and router from the pane
 * services.
 */
#include "Lumora/UI/PreferencesWindow/Panes/SyncedLumoraPreferencesViewController.h"

#include "Lumora/UI/PreferencesWindow/Panes/PreferencesPaneServices.h"
#include "Lumora/UI/PreferencesWindow/SyncedDrive/SyncedLumoraView.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

// The drive is moved into the view, so nothing else in this initialiser may use it.
SyncedLumoraPreferencesViewController::SyncedLumoraPreferencesViewController(QuorvantixDI::SimpleResolvable &container,
                                                                             UIDrive drive, qint64 userDbId,
                                                                             QWidget *parent)
    : SyncedLumoraPreferencesViewController(
          PreferencesPaneServices(container),
          new SyncedLumoraView(container, std::move(drive), userDbId, defaultSyncCreatorFactory(&container), nullptr),
          parent)
{
}

SyncedLumoraPreferencesViewController::SyncedLumoraPreferencesViewController(const PreferencesPaneServices &services,
                                                                             SyncedLumoraView *page, QWidget *parent)
    : TitledViewController(services.texts.labelLumoraManagement(), services.router, page, parent)
{
    // Matches the name in the syncedLumora row of kPanes; the two strings have to change together.
    setObjectName(QStringLiteral("SyncedLumoraPreferencesViewController"));
}

} // namespace Lumora
