/*
 * Builds the General page from the repository and the view model, then hosts it with a title and
 * the preferences router. Both data objects stop at the view; the host does not receive them.
 */
#include "Lumora/UI/PreferencesWindow/Panes/GeneralPreferencesViewController.h"

#include "Lumora/UI/PreferencesWindow/General/GeneralPreferencesView.h"
#include "Lumora/UI/PreferencesWindow/Panes/PreferencesPaneServices.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

// The view takes the container after its two data objects, whereas this constructor takes it
// first, so the arguments change order on the way.
GeneralPreferencesViewController::GeneralPreferencesViewController(QuorvantixDI::SimpleResolvable &container,
                                                                   PreferencesRepository &repository,
                                                                   PreferencesViewModel &viewModel, QWidget *parent)
    : GeneralPreferencesViewController(PreferencesPaneServices(container),
                                       new GeneralPreferencesView(repository, viewModel, container, nullptr), parent)
{
}

GeneralPreferencesViewController::GeneralPreferencesViewController(const PreferencesPaneServices &services,
                                                                   QWidget *page, QWidget *parent)
    : TitledViewController(services.texts.sidebarItemGeneral(), services.router, page, parent)
{
    setObjectName(QStringLiteral("GeneralPreferencesViewController"));
}

} // namespace Lumora
