/*
 * Builds the network settings pane: the public constructor turns the container and repository into
 * services and content, and the private one passes them to the titled base.
 */
#include "Lumora/UI/PreferencesWindow/Panes/AdvancedPreferencesNetworkViewController.h"

#include "Lumora/UI/PreferencesWindow/Advanced/Proxy/AdvancedPreferencesNetworkView.h"
#include "Lumora/UI/PreferencesWindow/Panes/PreferencesPaneServices.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

// Delegating gives the temporary services a name, so the title and the router are read from the
// same object instead of building it twice.
AdvancedPreferencesNetworkViewController::AdvancedPreferencesNetworkViewController(
    QuorvantixDI::SimpleResolvable &container, PreferencesRepository &repository, QWidget *parent)
    : AdvancedPreferencesNetworkViewController(PreferencesPaneServices(container),
                                               new AdvancedPreferencesNetworkView(container, repository, nullptr),
                                               parent)
{
}

AdvancedPreferencesNetworkViewController::AdvancedPreferencesNetworkViewController(
    const PreferencesPaneServices &services, QWidget *content, QWidget *parent)
    : TitledViewController(services.texts.networkSettings(), services.router, content, parent)
{
    setObjectName(QStringLiteral("AdvancedPreferencesNetworkViewController"));
}

} // namespace Lumora
