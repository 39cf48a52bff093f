#include "Lumora/UI/PreferencesWindow/Panes/AdvancedSynchroPreferencesViewController.h"

#include "Lumora/UI/MainWindow/Panes/PanePlaceholderView.h"
#include "Lumora/UI/PreferencesWindow/Panes/PreferencesPaneServices.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

AdvancedSynchroPreferencesViewController::AdvancedSynchroPreferencesViewController(
    QuorvantixDI::SimpleResolvable &container, UIDrive drive, QWidget *parent)
    : AdvancedSynchroPreferencesViewController(PreferencesPaneServices(container), parent)
{
    // Handed to the page once it is built here.
    Q_UNUSED(drive);
}

AdvancedSynchroPreferencesViewController::AdvancedSynchroPreferencesViewController(
    const PreferencesPaneServices &services, QWidget *parent)
    : TitledViewController(
          services.texts.advancedSyncTitle(), services.router,
          new PanePlaceholderView(QStringLiteral("AdvancedSynchroView"), services.texts.advancedSyncTitle()), parent)
{
    setObjectName(QStringLiteral("AdvancedSynchroPreferencesViewController"));
}

} // namespace Lumora
