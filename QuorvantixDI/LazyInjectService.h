#pragma once

#include "QuorvantixDI/InjectService.h"

#include <atomic>
#include <thread>

namespace QuorvantixDI {

// Resolves its service on the first read. Copies share one resolution, like a reference type.
// A first read once the container is gone throws ErrorDomain::containerGone; a service read
// before stays with the wrapper.
template <Named T>
class LazyInjectService {
public:
    explicit LazyInjectService(SimpleResolvable *container) : LazyInjectService(std::nullopt, std::nullopt, container)
    {
    }
    LazyInjectService(std::optional<std::string> customTypeIdentifier, FactoryParameters factoryParameters,
                      SimpleResolvable *container)
        : m_state(std::make_shared<State>())
    {
        m_state->container = container;
        if (container)
            m_state->containerLifetime = container->lifetime();
        m_state->customTypeIdentifier = std::move(customTypeIdentifier);
        m_state->factoryParameters = std::move(factoryParameters);
    }

    std::shared_ptr<T> wrappedValue() const
    {
        State &state = *m_state;
        // The factory re-reading this wrapper on the resolving thread would wait on itself forever.
        if (state.holder.load() == std::this_thread::get_id())
            fatalStop(std::string(kDIFatalErrorPrefix) + "reentrantLazyResolution(type: \"" + typeNameOf<T>() + "\")");
        std::lock_guard lock(state.semaphore);
        state.holder.store(std::this_thread::get_id());
        if (!state.service && state.containerLifetime.expired()) {
            state.holder.store(std::thread::id());
            throw ErrorDomain::containerGone(typeNameOf<T>());
        }
        if (!state.service) {
            try {
                state.service =
                    state.container->template resolve<T>(state.customTypeIdentifier, state.factoryParameters);
            } catch (...) {
                fatalStopForCurrentException();
            }
        }
        state.holder.store(std::thread::id());
        return state.service;
    }

    [[noreturn]] void setWrappedValue(const std::shared_ptr<T> &) const { fatalStop(kSubstitutionFatalMessage); }

    T *operator->() const { return wrappedValue().get(); }
    T &operator*() const { return *wrappedValue(); }
    const LazyInjectService &projectedValue() const { return *this; }

    std::type_index id() const { return typeid(T); }
    SimpleResolvable *container() const { return m_state->container; }
    const std::optional<std::string> &customTypeIdentifier() const { return m_state->customTypeIdentifier; }
    const FactoryParameters &factoryParameters() const { return m_state->factoryParameters; }
    bool isResolved() const
    {
        std::lock_guard lock(m_state->semaphore);
        return m_state->service != nullptr;
    }

    bool operator==(const LazyInjectService &other) const { return id() == other.id(); }
    std::string debugDescription() const
    {
        return wrapperDescription<T>("LazyInjectService", m_state->customTypeIdentifier, m_state->factoryParameters);
    }

private:
    struct State {
        // Kept: like the container, a wrapper may be read first from several threads at once.
        mutable std::mutex semaphore;
        std::atomic<std::thread::id> holder;
        std::shared_ptr<T> service;
        SimpleResolvable *container = nullptr;
        std::weak_ptr<const void> containerLifetime;
        std::optional<std::string> customTypeIdentifier;
        FactoryParameters factoryParameters;
    };
    std::shared_ptr<State> m_state;
};

} // namespace QuorvantixDI
