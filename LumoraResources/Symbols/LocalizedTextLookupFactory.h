#pragma once

#include "QuorvantixDI/Factory.h"

namespace Lumora {

// The container's record of the program's LocalizedTextLookup: the catalogue of the default
// locale's language from the embedded translations, and the link hosts read from the container's
// Platform::Settings. The application's assembly stores it once; every resolution shares the one
// lookup, so each text is looked up once per process.
QuorvantixDI::Factory localizedTextLookupFactory();

} // namespace Lumora
