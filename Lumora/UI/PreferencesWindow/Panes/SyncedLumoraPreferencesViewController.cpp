#include "Lumora/UI/PreferencesWindow/Panes/SyncedLumoraPreferencesViewController.h"

#include "Lumora/UI/MainWindow/Panes/PanePlaceholderView.h"
#include "Lumora/UI/PreferencesWindow/Panes/PreferencesPaneServices.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

SyncedLumoraPreferencesViewController::SyncedLumoraPreferencesViewController(QuorvantixDI::SimpleResolvable &container,
                                                                             UIDrive drive, qint64 userDbId,
                                                                             QWidget *parent)
    : SyncedLumoraPreferencesViewController(PreferencesPaneServices(container), parent)
{
    // Handed to the page once it is built here.
    Q_UNUSED(drive);
    Q_UNUSED(userDbId);
}

SyncedLumoraPreferencesViewController::SyncedLumoraPreferencesViewController(const PreferencesPaneServices &services,
                                                                             QWidget *parent)
    : TitledViewController(
          services.texts.labelLumoraManagement(), services.router,
          new PanePlaceholderView(QStringLiteral("SyncedLumoraView"), services.texts.labelLumoraManagement()), parent)
{
    setObjectName(QStringLiteral("SyncedLumoraPreferencesViewController"));
}

} // namespace Lumora
