/*
 * Builds the container's factory for UsersObservation: when the factory runs, its lambda resolves
 * CoherentCacheObservable and hands that object's usersPublisher() to a new UsersObservation held
 * by shared pointer.
 */
#include "LumoraCore/ServerBridge/Cache/Observation/UsersObservationFactory.h"

#include "LumoraCore/ServerBridge/Cache/CoherentCacheObservable.h"
#include "LumoraCore/ServerBridge/Cache/Observation/UsersObservation.h"

namespace Lumora {

QuorvantixDI::Factory usersObservationFactory()
{
    return QuorvantixDI::Factory::of<UsersObservation>(
        [](const QuorvantixDI::FactoryParameters &, QuorvantixDI::SimpleResolvable &resolver) {
            return std::make_shared<UsersObservation>(resolver.resolve<CoherentCacheObservable>()->usersPublisher());
        });
}

} // namespace Lumora
