/*
 * Builds the Advanced view and its titled host in two steps: the public constructor makes the
 * services and the view, and the private one reads the title and the router out of the services
 * for the base class.
 */
#include "Lumora/UI/PreferencesWindow/Panes/AdvancedPreferencesViewController.h"

#include "Lumora/UI/PreferencesWindow/Advanced/AdvancedPreferencesView.h"
#include "Lumora/UI/PreferencesWindow/Panes/PreferencesPaneServices.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

// The services are a temporary that lives until the private constructor returns, so that
// constructor may read them but must not keep a reference.
AdvancedPreferencesViewController::AdvancedPreferencesViewController(QuorvantixDI::SimpleResolvable &container,
                                                                     QWidget *parent)
    : AdvancedPreferencesViewController(PreferencesPaneServices(container),
                                        new AdvancedPreferencesView(container, nullptr), parent)
{
}

AdvancedPreferencesViewController::AdvancedPreferencesViewController(const PreferencesPaneServices &services,
                                                                     QWidget *content, QWidget *parent)
    : TitledViewController(services.texts.sidebarItemAdvanced(), services.router, content, parent)
{
    setObjectName(QStringLiteral("AdvancedPreferencesViewController"));
}

} // namespace Lumora
