#include "Lumora/UI/PreferencesWindow/Panes/AdvancedPreferencesViewController.h"

#include "Lumora/UI/MainWindow/Panes/PanePlaceholderView.h"
#include "Lumora/UI/PreferencesWindow/Panes/PreferencesPaneServices.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

AdvancedPreferencesViewController::AdvancedPreferencesViewController(QuorvantixDI::SimpleResolvable &container,
                                                                     QWidget *parent)
    : AdvancedPreferencesViewController(PreferencesPaneServices(container), parent)
{
}

AdvancedPreferencesViewController::AdvancedPreferencesViewController(const PreferencesPaneServices &services,
                                                                     QWidget *parent)
    : TitledViewController(
          services.texts.sidebarItemAdvanced(), services.router,
          new PanePlaceholderView(QStringLiteral("AdvancedPreferencesView"), services.texts.sidebarItemAdvanced()),
          parent)
{
    setObjectName(QStringLiteral("AdvancedPreferencesViewController"));
}

} // namespace Lumora
