/*
 * Resolves the main router and the text lookup from the container, then builds the texts and the
 * sidebar items on top of them.
 */
#include "Lumora/UI/MainWindow/Panes/MainPaneServices.h"

#include "QuorvantixDI/SimpleResolver.h"

#include "Lumora/Routers/MainViewTab.h"
#include "Lumora/Routers/ViewRouter.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"

namespace Lumora {

// Members are initialised in the order they are declared: `lookup` must stay before `texts`, and
// `texts` before `items`, since each is built from the one before.
MainPaneServices::MainPaneServices(QuorvantixDI::SimpleResolvable &container)
    : router(container.resolve<ViewRouter<MainViewTab>>()), lookup(container.resolve<LocalizedTextLookup>()),
      texts(*lookup), items(texts)
{
}

} // namespace Lumora
