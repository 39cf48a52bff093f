#pragma once

#include "QuorvantixDI/ErrorDomain.h"
#include "QuorvantixDI/Factory.h"

#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace QuorvantixDI {

class SimpleResolvable {
public:
    virtual ~SimpleResolvable() = default;

    // Expires as the container's destruction begins. What may outlive the container (loggers,
    // lazy services, jobs whose coroutines wait for the engine) keeps this and checks it
    // before reaching into the container.
    virtual std::weak_ptr<const void> lifetime() const = 0;

    // Returns the instance as std::shared_ptr<type> inside the any, or throws.
    virtual std::any resolve(const ServiceType &type, const std::optional<std::string> &customTypeIdentifier,
                             const FactoryParameters &factoryParameters, SimpleResolvable &resolver) = 0;

    template <Named T>
    std::shared_ptr<T> resolve(const std::optional<std::string> &customTypeIdentifier = std::nullopt,
                               const FactoryParameters &factoryParameters = std::nullopt)
    {
        return std::any_cast<std::shared_ptr<T>>(
            resolve(ServiceType::of<T>(), customTypeIdentifier, factoryParameters, *this));
    }
};

class SimpleStorable {
public:
    virtual ~SimpleStorable() = default;
    virtual void store(std::shared_ptr<const Factoryable> factory,
                       const std::optional<std::string> &customTypeIdentifier) = 0;
};

// The process-wide service locator: one factory per service identifier, one instance built
// per identifier for the life of the process.
class SimpleResolver : public SimpleResolvable, public SimpleStorable {
public:
    SimpleResolver();
    ~SimpleResolver() override;

    using SimpleResolvable::resolve;

    void store(std::shared_ptr<const Factoryable> factory,
               const std::optional<std::string> &customTypeIdentifier = std::nullopt) final;
    void store(Factory factory, const std::optional<std::string> &customTypeIdentifier = std::nullopt)
    {
        store(std::make_shared<const Factory>(std::move(factory)), customTypeIdentifier);
    }

    std::any resolve(const ServiceType &type, const std::optional<std::string> &customTypeIdentifier,
                     const FactoryParameters &factoryParameters, SimpleResolvable &resolver) final;
    std::weak_ptr<const void> lifetime() const final { return m_lifetime; }

    std::string debugDescription() const;

    static std::string serviceIdentifier(const std::string &typeName, const std::optional<std::string> &custom);

private:
    std::any loadOrResolve(const std::string &serviceIdentifier, const ServiceType &type,
                           const FactoryParameters &factoryParameters, SimpleResolvable &resolver);

    std::shared_ptr<const void> m_lifetime = std::make_shared<const int>(0);
    // Kept: every logger resolves its log service here, from whichever thread logs.
    mutable std::recursive_mutex m_recursiveLock;
    std::unordered_map<std::string, std::shared_ptr<const Factoryable>> m_factories;
    std::unordered_map<std::string, BuiltInstance> m_store;
    // Identifiers whose factories are running on the lock-holding thread, outermost first.
    std::vector<std::string> m_resolving;
};

} // namespace QuorvantixDI
