/*
 * Pairs a service type with the closure that builds it; build() only forwards its arguments, while
 * caching and the check of the built type are done by SimpleResolver.
 */
#include "QuorvantixDI/Factory.h"

namespace QuorvantixDI {

Factory::Factory(ServiceType type, Closure closure) : m_closure(std::move(closure)), m_type(std::move(type))
{
}

BuiltInstance Factory::build(const FactoryParameters &factoryParameters, SimpleResolvable &resolver) const
{
    return m_closure(factoryParameters, resolver);
}

std::string Factory::debugDescription() const
{
    return "<Factory: for type:" + m_type.name + ", closure:(Function)>";
}

} // namespace QuorvantixDI
