#pragma once

#include "Platform/Async/ThreadAffinity.h"
#include "Platform/Reactive/Publisher.h"
#include "Platform/Reactive/SubscriberList.h"

namespace Platform {

// Holds a current value: a new subscriber receives it at once, then every value sent later.
// GUI thread only: the caches that own one live there.
template <class T>
class CurrentValueSubject {
public:
    explicit CurrentValueSubject(T initial = T{}) : m_state(std::make_shared<State>(std::move(initial))) {}

    T value() const
    {
        assertGuiThread();
        return m_state->value;
    }

    void send(const T &value) const
    {
        assertGuiThread();
        m_state->value = value;
        m_state->receivers->send(value);
    }

    Publisher<T> publisher() const
    {
        return Publisher<T>([state = m_state](typename Publisher<T>::Receiver receiver) {
            assertGuiThread();
            // A copy: the receiver may send a new value while it still reads this one.
            const T current = state->value;
            receiver(current);
            return state->receivers->add(std::move(receiver));
        });
    }

    std::size_t subscriberCount() const { return m_state->receivers->count(); }

private:
    struct State {
        explicit State(T v) : value(std::move(v)) {}
        T value;
        std::shared_ptr<SubscriberList<T>> receivers = std::make_shared<SubscriberList<T>>();
    };
    std::shared_ptr<State> m_state;
};

} // namespace Platform
