/*
 * Fills the set of services from the container, one resolve per service, when the struct is
 * constructed.
 */
#include "Lumora/UI/MainWindow/Errors/ErrorSheetServices.h"

#include "LumoraCore/Constants/ServiceHosts.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/CoherentCache.h"
#include "LumoraCore/Services/NodeURLs/NodeURLGenerator.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "Platform/Async/Clock.h"
#include "Platform/Clipboard/ClipboardWriting.h"
#include "Platform/Workspace/URLOpening.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

// The texts are built from *lookup, so lookup must be declared before texts in the struct: members
// are initialised in declaration order, whatever the order of this list.
ErrorSheetServices::ErrorSheetServices(QuorvantixDI::SimpleResolvable &aContainer)
    : lookup(aContainer.resolve<LocalizedTextLookup>()), texts(*lookup), clock(aContainer.resolve<Platform::Clock>()),
      clipboard(aContainer.resolve<Platform::ClipboardWriting>()), opener(aContainer.resolve<Platform::URLOpening>()),
      cache(aContainer.resolve<CoherentCache>()), urls(aContainer.resolve<NodeURLGenerator>()),
      hosts(aContainer.resolve<ServiceHosts>())
{
}

} // namespace Lumora
