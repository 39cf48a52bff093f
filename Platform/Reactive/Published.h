#pragma once

#include "Platform/Reactive/Publisher.h"
#include "Platform/Reactive/SubscriberList.h"

namespace Platform {

// An observable property: subscribers get the current value at once, and every assigned
// value is sent before it is stored (receivers still read the old value from the owner).
template <class T>
class Published {
public:
    explicit Published(T initial = T{}) : m_state(std::make_shared<State>(std::move(initial))) {}
    Published(const Published &) = delete;
    Published &operator=(const Published &) = delete;

    const T &value() const { return m_state->value; }
    operator const T &() const { return m_state->value; }

    Published &operator=(T newValue)
    {
        m_state->receivers->send(newValue);
        m_state->value = std::move(newValue);
        return *this;
    }

    Publisher<T> publisher() const
    {
        return Publisher<T>([state = m_state](typename Publisher<T>::Receiver receiver) {
            receiver(state->value);
            return state->receivers->add(std::move(receiver));
        });
    }

private:
    struct State {
        explicit State(T v) : value(std::move(v)) {}
        T value;
        std::shared_ptr<SubscriberList<T>> receivers = std::make_shared<SubscriberList<T>>();
    };
    std::shared_ptr<State> m_state;
};

} // namespace Platform
