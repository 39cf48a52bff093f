#pragma once

#include "Platform/Reactive/Cancellable.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace Platform {

// The receivers of one subject. Sending works on a snapshot, and every receiver is checked
// just before it is called, so cancelling (even the current receiver) during a send is safe. The
// snapshot is the list itself: subscribing and cancelling build a new list, so a send only takes
// a handle on the current one.
template <class T>
class SubscriberList : public std::enable_shared_from_this<SubscriberList<T>> {
public:
    using Receiver = std::function<void(const T &)>;

    Cancellable add(Receiver receiver)
    {
        auto slot = std::make_shared<Slot>(std::move(receiver));
        {
            std::lock_guard lock(m_mutex);
            auto slots = std::make_shared<Slots>(*m_slots);
            slots->push_back(slot);
            m_slots = std::move(slots);
        }
        return Cancellable([weak = this->weak_from_this(), slot] {
            slot->active = false;
            if (auto list = weak.lock())
                list->remove(slot);
        });
    }

    void send(const T &value) const
    {
        std::shared_ptr<const Slots> snapshot;
        {
            std::lock_guard lock(m_mutex);
            snapshot = m_slots;
        }
        for (const auto &slot : *snapshot)
            if (slot->active)
                slot->receiver(value);
    }

    std::size_t count() const
    {
        std::lock_guard lock(m_mutex);
        return m_slots->size();
    }

private:
    struct Slot {
        explicit Slot(Receiver r) : receiver(std::move(r)) {}
        Receiver receiver;
        std::atomic<bool> active{true};
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    void remove(const std::shared_ptr<Slot> &slot)
    {
        std::lock_guard lock(m_mutex);
        auto slots = std::make_shared<Slots>(*m_slots);
        std::erase(*slots, slot);
        m_slots = std::move(slots);
    }

    // Kept: receiveOnMain exists to take values sent on another thread (a monitor's, a test's).
    mutable std::mutex m_mutex;
    std::shared_ptr<const Slots> m_slots = std::make_shared<const Slots>();
};

} // namespace Platform
