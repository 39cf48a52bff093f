/*
 * Builds services from registered factories and keeps each result for later calls. store() records
 * a factory under an identifier; resolve() takes the lock and lets loadOrResolve() return the kept
 * instance or run the factory, check the type and keep the result. The lock stays held while a
 * factory runs, and a factory may resolve further services through the resolver it is given, so
 * m_resolving lists the identifiers under construction, outermost first.
 */
#include "QuorvantixDI/SimpleResolver.h"

#include <algorithm>

namespace QuorvantixDI {

namespace {

template <class Map>
std::string mapText(const Map &map, auto valueText)
{
    std::string out = "[";
    bool first = true;
    for (const auto &[key, value] : map) {
        out += (first ? "\"" : ", \"") + key + "\": " + valueText(value);
        first = false;
    }
    return out + (map.empty() ? ":]" : "]");
}

} // namespace

SimpleResolver::SimpleResolver() = default;
SimpleResolver::~SimpleResolver()
{
    // Before the services go: what they run while they are destroyed finds the container gone.
    m_lifetime.reset();
}

// The key shared by the factories, the kept instances and the cycle check: "LogService" with the
// custom identifier "file" gives "LogService:file", without one just "LogService".
std::string SimpleResolver::serviceIdentifier(const std::string &typeName, const std::optional<std::string> &custom)
{
    return custom ? typeName + ":" + *custom : typeName;
}

void SimpleResolver::store(std::shared_ptr<const Factoryable> factory,
                           const std::optional<std::string> &customTypeIdentifier)
{
    std::lock_guard lock(m_recursiveLock);
    // Replaces a factory already registered under the identifier, but an instance already in
    // m_store stays and is still returned. Reading factory->type() here is fine: std::move is only
    // a cast, and the pointer is emptied by the assignment itself.
    m_factories[serviceIdentifier(factory->type().name, customTypeIdentifier)] = std::move(factory);
}

std::any SimpleResolver::resolve(const ServiceType &type, const std::optional<std::string> &customTypeIdentifier,
                                 const FactoryParameters &factoryParameters, SimpleResolvable &resolver)
{
    std::lock_guard lock(m_recursiveLock);
    return loadOrResolve(serviceIdentifier(type.name, customTypeIdentifier), type, factoryParameters, resolver);
}

std::any SimpleResolver::loadOrResolve(const std::string &identifier, const ServiceType &type,
                                       const FactoryParameters &factoryParameters, SimpleResolvable &resolver)
{
    // The name alone is not enough: a kept instance of another handle type under the same
    // identifier is passed over, and the factory is asked instead.
    if (auto cached = m_store.find(identifier);
        cached != m_store.end() && std::type_index(cached->second.value.type()) == type.handle)
        return cached->second.value;

    auto record = m_factories.find(identifier);
    if (record == m_factories.end())
        throw ErrorDomain::factoryMissing(identifier);

    // With m_resolving at App, Log, Config, a request for Log gives the path "Log -> Config ->
    // Log"; App is left out because the path starts at the repeated identifier.
    if (std::find(m_resolving.begin(), m_resolving.end(), identifier) != m_resolving.end()) {
        std::string path;
        for (auto it = std::find(m_resolving.begin(), m_resolving.end(), identifier); it != m_resolving.end(); ++it)
            path += *it + " -> ";
        throw ErrorDomain::dependencyCycle(path + identifier);
    }

    // Keep the record alive even if the factory re-registers its own identifier.
    const auto factory = record->second;
    m_resolving.push_back(identifier);
    BuiltInstance built;
    try {
        built = factory->build(factoryParameters, resolver);
    } catch (...) {
        // Without this, the next attempt after a failed build would be taken for a cycle.
        m_resolving.pop_back();
        throw;
    }
    m_resolving.pop_back();

    // Throws before anything is kept, so a later call runs the factory again.
    if (std::type_index(built.value.type()) != type.handle)
        throw ErrorDomain::typeMissmatch(type.name + ".Type", built.description);

    // From here on callers get this instance whatever parameters they pass, as the lookup above
    // ignores them.
    m_store[identifier] = built;
    return built.value;
}

std::string SimpleResolver::debugDescription() const
{
    std::lock_guard lock(m_recursiveLock);
    const auto factories = mapText(m_factories, [](const auto &record) {
        // Factoryable declares no debugDescription(), so other implementations are shown by their
        // type name.
        const auto *concrete = dynamic_cast<const QuorvantixDI::Factory *>(record.get());
        return concrete ? concrete->debugDescription() : "<Factoryable for type:" + record->type().name + ">";
    });
    const auto stored = mapText(m_store, [](const BuiltInstance &instance) { return instance.description; });
    return "<SimpleResolver:" + BuiltInstance::addressText(this) + "\n" + std::to_string(m_factories.size()) +
           " factories and " + std::to_string(m_store.size()) + " stored types\nfactories: " + factories +
           "\nstore: " + stored + ">";
}

} // namespace QuorvantixDI
