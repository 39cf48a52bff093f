/*
 * Holds a service that is resolved eagerly. The constructor asks the container for T and keeps the
 * shared pointer, so later reads do not touch the container and copies of the wrapper share the
 * instance. Any exception on the way goes to fatalStopForCurrentException(), so a constructed
 * wrapper has been through a completed resolve.
 */
#pragma once

#include "QuorvantixDI/FatalStop.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace QuorvantixDI {

// Shared with LazyInjectService, which passes its own name as the wrapper. The angle bracket
// opened first closes only after the id on the last line.
template <Named T>
std::string wrapperDescription(const std::string &wrapper, const std::optional<std::string> &custom,
                               const FactoryParameters &parameters)
{
    return "<" + wrapper + "<" + typeNameOf<T>() + ">\nwrapping type:'" + typeNameOf<T>() +
           "'\ncustomTypeIdentifier:" + describe(custom) + "\nfactoryParameters:" + describe(parameters) +
           "\nid:" + typeNameOf<T>() + "'>";
}

// Resolves its service when created; a resolution failure stops the process.
template <Named T>
class InjectService {
public:
    // The container is always named: nothing resolves from a process-wide one by default.
    explicit InjectService(SimpleResolvable *container) : InjectService(std::nullopt, std::nullopt, container) {}
    // The container must not be null, as it is called without a check.
    InjectService(std::optional<std::string> customTypeIdentifier, FactoryParameters factoryParameters,
                  SimpleResolvable *container)
        : m_container(container), m_customTypeIdentifier(std::move(customTypeIdentifier)),
          m_factoryParameters(std::move(factoryParameters))
    {
        try {
            // Uses the members because the parameters of the same meaning were moved from in the
            // initialiser list.
            m_wrappedValue = m_container->template resolve<T>(m_customTypeIdentifier, m_factoryParameters);
        } catch (...) {
            // Has to be called inside the handler, since it rethrows the current exception.
            fatalStopForCurrentException();
        }
    }

    const std::shared_ptr<T> &wrappedValue() const { return m_wrappedValue; }
    T *operator->() const { return m_wrappedValue.get(); }
    T &operator*() const { return *m_wrappedValue; }
    const InjectService &projectedValue() const { return *this; }

    std::type_index id() const { return typeid(T); }
    SimpleResolvable *container() const { return m_container; }
    const std::optional<std::string> &customTypeIdentifier() const { return m_customTypeIdentifier; }
    const FactoryParameters &factoryParameters() const { return m_factoryParameters; }

    // Compares the service type alone: two wrappers of the same T are equal even with different
    // custom identifiers, parameters or containers.
    bool operator==(const InjectService &other) const { return id() == other.id(); }
    std::string debugDescription() const
    {
        return wrapperDescription<T>("InjectService", m_customTypeIdentifier, m_factoryParameters);
    }

private:
    // Not owned. After construction it is only handed out by container(), so whoever uses it there
    // must know the container still exists.
    SimpleResolvable *m_container;
    std::optional<std::string> m_customTypeIdentifier;
    FactoryParameters m_factoryParameters;
    std::shared_ptr<T> m_wrappedValue;
};

} // namespace QuorvantixDI
