#include "Lumora/UI/PreferencesWindow/Panes/AdvancedPreferencesNetworkViewController.h"

#include "Lumora/UI/MainWindow/Panes/PanePlaceholderView.h"
#include "Lumora/UI/PreferencesWindow/Panes/PreferencesPaneServices.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

AdvancedPreferencesNetworkViewController::AdvancedPreferencesNetworkViewController(
    QuorvantixDI::SimpleResolvable &container, PreferencesRepository &repository, QWidget *parent)
    : AdvancedPreferencesNetworkViewController(PreferencesPaneServices(container), parent)
{
    // Handed to the page once it is built here.
    Q_UNUSED(repository);
}

AdvancedPreferencesNetworkViewController::AdvancedPreferencesNetworkViewController(
    const PreferencesPaneServices &services, QWidget *parent)
    : TitledViewController(
          services.texts.networkSettings(), services.router,
          new PanePlaceholderView(QStringLiteral("AdvancedPreferencesNetworkView"), services.texts.networkSettings()),
          parent)
{
    setObjectName(QStringLiteral("AdvancedPreferencesNetworkViewController"));
}

} // namespace Lumora
