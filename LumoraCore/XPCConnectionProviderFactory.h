#pragma once

#include "QuorvantixDI/Factory.h"

namespace Lumora {

// How the container builds the engine transport (XPCConnectionProvider): the in-process mock
// engine when the container is set up for testing, which opens no connection and needs the
// signal handler registered; otherwise the connection manager, which starts connecting as soon
// as it is built. Both take their services from the container that builds them.
QuorvantixDI::Factory xpcConnectionProviderFactory(bool testing);

} // namespace Lumora
