#include "Lumora/UI/PreferencesWindow/Panes/SynchroRulesPreferencesViewController.h"

#include "Lumora/UI/MainWindow/Panes/PanePlaceholderView.h"
#include "Lumora/UI/PreferencesWindow/Panes/PreferencesPaneServices.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

SynchroRulesPreferencesViewController::SynchroRulesPreferencesViewController(QuorvantixDI::SimpleResolvable &container,
                                                                             QWidget *parent)
    : SynchroRulesPreferencesViewController(PreferencesPaneServices(container), parent)
{
}

SynchroRulesPreferencesViewController::SynchroRulesPreferencesViewController(const PreferencesPaneServices &services,
                                                                             QWidget *parent)
    : TitledViewController(
          services.texts.syncRules(), services.router,
          new PanePlaceholderView(QStringLiteral("SynchroRulesPreferencesView"), services.texts.syncRules()), parent)
{
    setObjectName(QStringLiteral("SynchroRulesPreferencesViewController"));
}

} // namespace Lumora
