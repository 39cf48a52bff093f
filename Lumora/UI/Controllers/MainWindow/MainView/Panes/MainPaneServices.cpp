/*
 * Gathers the router and the texts that the main panes are built from.
 */
#include "Lumora/UI/Controllers/MainWindow/MainView/Panes/MainPaneServices.h"

#include "Lumora/Utils/Routers/MainViewTab.h"
#include "Lumora/Utils/Routers/ViewRouter.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"

namespace Lumora {

// Each later member reads an earlier one: lookup, then texts, then items.
MainPaneServices::MainPaneServices(QuorvantixDI::SimpleResolvable &container)
    : router(container.resolve<ViewRouter<MainViewTab>>()), lookup(container.resolve<LocalizedTextLookup>()),
      texts(*lookup), items(texts)
{
}

} // namespace Lumora
