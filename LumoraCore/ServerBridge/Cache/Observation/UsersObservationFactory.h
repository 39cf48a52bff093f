#pragma once

#include "QuorvantixDI/Factory.h"

namespace Lumora {

// The container's record of the one UsersObservation of the coherent cache's users, shared by
// every screen and observer: each list it derives is built once per publication for all of them.
QuorvantixDI::Factory usersObservationFactory();

} // namespace Lumora
