#pragma once

#include "QuorvantixDI/ServiceType.h"

#include <functional>

namespace QuorvantixDI {

class SimpleResolvable;

// A registration record: a service type and the closure that builds its instance.
class Factoryable {
public:
    virtual ~Factoryable() = default;
    virtual BuiltInstance build(const FactoryParameters &factoryParameters, SimpleResolvable &resolver) const = 0;
    virtual const ServiceType &type() const = 0;
};

class Factory final : public Factoryable {
public:
    using Closure = std::function<BuiltInstance(const FactoryParameters &, SimpleResolvable &)>;

    Factory(ServiceType type, Closure closure);

    // Registers T with a closure returning std::shared_ptr<T> (or of a type derived from T).
    template <Named T, class F>
    static Factory of(F &&closure)
    {
        return Factory(ServiceType::of<T>(), [closure = std::forward<F>(closure)](const FactoryParameters &parameters,
                                                                                  SimpleResolvable &resolver) {
            std::shared_ptr<T> instance = closure(parameters, resolver);
            return BuiltInstance::of<T>(std::move(instance));
        });
    }

    BuiltInstance build(const FactoryParameters &factoryParameters, SimpleResolvable &resolver) const override;
    const ServiceType &type() const override { return m_type; }
    std::string debugDescription() const;

private:
    Closure m_closure;
    ServiceType m_type;
};

} // namespace QuorvantixDI
