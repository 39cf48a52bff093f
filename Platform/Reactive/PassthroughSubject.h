#pragma once

#include "Platform/Reactive/Publisher.h"
#include "Platform/Reactive/SubscriberList.h"

namespace Platform {

// Delivers each sent value to the receivers subscribed at that moment; replays nothing.
template <class T>
class PassthroughSubject {
public:
    void send(const T &value) const { m_receivers->send(value); }

    Publisher<T> publisher() const
    {
        return Publisher<T>([receivers = m_receivers](typename Publisher<T>::Receiver receiver) {
            return receivers->add(std::move(receiver));
        });
    }

    std::size_t subscriberCount() const { return m_receivers->count(); }

private:
    std::shared_ptr<SubscriberList<T>> m_receivers = std::make_shared<SubscriberList<T>>();
};

} // namespace Platform
