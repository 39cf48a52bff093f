#include "Lumora/UI/PreferencesWindow/Panes/AdvancedPreferencesDebugViewController.h"

#include "Lumora/UI/MainWindow/Panes/PanePlaceholderView.h"
#include "Lumora/UI/PreferencesWindow/Panes/PreferencesPaneServices.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

AdvancedPreferencesDebugViewController::AdvancedPreferencesDebugViewController(
    QuorvantixDI::SimpleResolvable &container, PreferencesRepository &repository, QWidget *parent)
    : AdvancedPreferencesDebugViewController(PreferencesPaneServices(container), parent)
{
    // Handed to the page once it is built here.
    Q_UNUSED(repository);
}

AdvancedPreferencesDebugViewController::AdvancedPreferencesDebugViewController(const PreferencesPaneServices &services,
                                                                               QWidget *parent)
    : TitledViewController(
          services.texts.logLevelDebug(), services.router,
          new PanePlaceholderView(QStringLiteral("AdvancedPreferencesDebugView"), services.texts.logLevelDebug()),
          parent)
{
    setObjectName(QStringLiteral("AdvancedPreferencesDebugViewController"));
}

} // namespace Lumora
