#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace Platform {

// Work handed to the main thread: a callable run once there. A small one (a subscription's
// handle with a shared value, the common case) is held in place, so handing it over allocates
// nothing; a larger one is held on the heap.
class MainThreadWork {
public:
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, MainThreadWork>>>
    MainThreadWork(F &&work) // NOLINT(google-explicit-constructor): any callable is work
    {
        using Held = std::decay_t<F>;
        if constexpr (sizeof(Held) <= kInline && alignof(Held) <= alignof(std::max_align_t) &&
                      std::is_nothrow_move_constructible_v<Held>) {
            ::new (m_storage) Held(std::forward<F>(work));
            m_ops = &inlineOps<Held>;
        } else {
            ::new (m_storage) Held *(new Held(std::forward<F>(work)));
            m_ops = &heapOps<Held>;
        }
    }
    MainThreadWork(MainThreadWork &&other) noexcept : m_ops(other.m_ops) { m_ops->move(other.m_storage, m_storage); }
    MainThreadWork(const MainThreadWork &) = delete;
    MainThreadWork &operator=(const MainThreadWork &) = delete;
    MainThreadWork &operator=(MainThreadWork &&) = delete;
    ~MainThreadWork() { m_ops->destroy(m_storage); }

    void operator()() { m_ops->run(m_storage); }

private:
    static constexpr std::size_t kInline = 32;

    struct Ops {
        void (*run)(void *storage);
        // Moves the held work from one storage to the other, leaving the first to be destroyed.
        void (*move)(void *from, void *to);
        void (*destroy)(void *storage);
    };

    template <class Held>
    static constexpr Ops inlineOps = {
        [](void *storage) { (*static_cast<Held *>(storage))(); },
        [](void *from, void *to) { ::new (to) Held(std::move(*static_cast<Held *>(from))); },
        [](void *storage) { static_cast<Held *>(storage)->~Held(); },
    };
    template <class Held>
    static constexpr Ops heapOps = {
        [](void *storage) { (**static_cast<Held **>(storage))(); },
        [](void *from, void *to) { ::new (to) Held *(std::exchange(*static_cast<Held **>(from), nullptr)); },
        [](void *storage) { delete *static_cast<Held **>(storage); },
    };

    alignas(std::max_align_t) unsigned char m_storage[kInline];
    const Ops *m_ops;
};

// Runs work on the main thread's next event-loop turn. Everything handed over before that turn
// runs in one posted event, in the order it was handed over, so a burst of values for many
// subscribers costs one event per turn rather than one per value. Callable from any thread.
void deliverOnMainNextTurn(MainThreadWork work);

} // namespace Platform
