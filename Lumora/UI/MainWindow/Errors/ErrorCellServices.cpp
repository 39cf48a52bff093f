/*
 * Collects the shared objects the error cells draw with by resolving them from a dependency
 * container in one go.
 */
#include "Lumora/UI/MainWindow/Errors/ErrorCellServices.h"

#include "LumoraCore/ServerBridge/Cache/CoherentCacheObservable.h"
#include "LumoraCore/ServerBridge/Cache/Observation/UsersObservation.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "Platform/Async/Clock.h"
#include "Platform/Clipboard/ClipboardWriting.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

// The container is used during construction and not kept. Copies of the struct share the same
// instances through their shared pointers.
ErrorCellServices::ErrorCellServices(QuorvantixDI::SimpleResolvable &container)
    : lookup(container.resolve<LocalizedTextLookup>()), clock(container.resolve<Platform::Clock>()),
      clipboard(container.resolve<Platform::ClipboardWriting>()), cache(container.resolve<CoherentCacheObservable>()),
      users(container.resolve<UsersObservation>())
{
}

} // namespace Lumora
