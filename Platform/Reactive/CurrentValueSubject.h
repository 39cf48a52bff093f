#pragma once

#include "Platform/Reactive/Publisher.h"
#include "Platform/Reactive/SubscriberList.h"

namespace Platform {

// Holds a current value: a new subscriber receives it at once, then every value sent later.
template <class T>
class CurrentValueSubject {
public:
    explicit CurrentValueSubject(T initial = T{}) : m_state(std::make_shared<State>(std::move(initial))) {}

    T value() const
    {
        std::lock_guard lock(m_state->mutex);
        return m_state->value;
    }

    void send(const T &value) const
    {
        {
            std::lock_guard lock(m_state->mutex);
            m_state->value = value;
        }
        m_state->receivers->send(value);
    }

    Publisher<T> publisher() const
    {
        return Publisher<T>([state = m_state](typename Publisher<T>::Receiver receiver) {
            receiver(state->current());
            return state->receivers->add(std::move(receiver));
        });
    }

    std::size_t subscriberCount() const { return m_state->receivers->count(); }

private:
    struct State {
        explicit State(T v) : value(std::move(v)) {}
        T current() const
        {
            std::lock_guard lock(mutex);
            return value;
        }
        mutable std::mutex mutex;
        T value;
        std::shared_ptr<SubscriberList<T>> receivers = std::make_shared<SubscriberList<T>>();
    };
    std::shared_ptr<State> m_state;
};

} // namespace Platform
