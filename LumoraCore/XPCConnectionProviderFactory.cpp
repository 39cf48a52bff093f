/*
 * Wraps the choice between mock and real engine transport in a factory, so nothing is built until
 * the container runs it.
 */
#include "LumoraCore/XPCConnectionProviderFactory.h"

#include "LumoraCore/ServerBridge/Mock/XPCServerMock.h"
#include "LumoraCore/ServerBridge/XPC/XPCConnectionManager.h"

namespace Lumora {

QuorvantixDI::Factory xpcConnectionProviderFactory(bool testing)
{
    // The flag is captured by value because the closure outlives this call.
    return QuorvantixDI::Factory::of<XPCConnectionProvider>(
        [testing](const QuorvantixDI::FactoryParameters &,
                  QuorvantixDI::SimpleResolvable &resolver) -> std::shared_ptr<XPCConnectionProvider> {
            // The mock also needs a Platform::Clock that the container can resolve.
            if (testing)
                return std::make_shared<XPCServerMock>(resolver.resolve<Platform::Clock>(), &resolver);
            XPCConnectionManager::Environment environment;
            environment.container = &resolver;
            return std::make_shared<XPCConnectionManager>(std::move(environment));
        });
}

} // namespace Lumora
