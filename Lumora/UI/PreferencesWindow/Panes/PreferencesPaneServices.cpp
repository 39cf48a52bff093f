/*
 * Resolves the router and the text lookup that a page host needs for its title and for going back.
 */
#include "Lumora/UI/PreferencesWindow/Panes/PreferencesPaneServices.h"

#include "Lumora/Routers/PreferencesViewTab.h"
#include "Lumora/Routers/ViewRouter.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

// Members are initialised in declaration order, and texts is built from *lookup, so lookup must
// stay declared before texts.
PreferencesPaneServices::PreferencesPaneServices(QuorvantixDI::SimpleResolvable &container)
    : router(container.resolve<ViewRouter<PreferencesViewTab>>()), lookup(container.resolve<LocalizedTextLookup>()),
      texts(*lookup)
{
}

} // namespace Lumora
