/*
 * Builds the debug-log pane over the settings repository. The public constructor creates the
 * services and the content, then delegates to the private one, which gives the base its title and
 * router.
 */
#include "Lumora/UI/PreferencesWindow/Panes/AdvancedPreferencesDebugViewController.h"

#include "Lumora/UI/PreferencesWindow/Advanced/Debug/AdvancedPreferencesDebugView.h"
#include "Lumora/UI/PreferencesWindow/Panes/PreferencesPaneServices.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

AdvancedPreferencesDebugViewController::AdvancedPreferencesDebugViewController(
    QuorvantixDI::SimpleResolvable &container, PreferencesRepository &repository, QWidget *parent)
    : AdvancedPreferencesDebugViewController(PreferencesPaneServices(container),
                                             new AdvancedPreferencesDebugView(container, repository, nullptr), parent)
{
}

// The content arrives without a parent and is passed on to the base; the services are read here
// and not stored.
AdvancedPreferencesDebugViewController::AdvancedPreferencesDebugViewController(const PreferencesPaneServices &services,
                                                                               QWidget *content, QWidget *parent)
    : TitledViewController(services.texts.logLevelDebug(), services.router, content, parent)
{
    setObjectName(QStringLiteral("AdvancedPreferencesDebugViewController"));
}

} // namespace Lumora
