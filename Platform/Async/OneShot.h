/*
 * Hands one result from a callback to a coroutine through shared state. Copies of a OneShot and
 * its awaiters point at the same State, so the callback can hold a copy of its own and the state
 * lasts as long as either side needs it. The two may arrive in either order: an early completion
 * lets co_await go on without suspending, and a late one resumes the stored handle.
 */
#pragma once

#include "Platform/Async/ThreadAffinity.h"

#include <QCoro/QCoroTask>

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

namespace Platform {

// A value (or error) delivered exactly once by a callback and awaited by one coroutine.
// GUI thread only: completing, asking and awaiting.
template <class T = void>
class OneShot {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    struct State {
        std::optional<Stored> value;
        std::exception_ptr error;
        // Holds a single handle, which is why at most one coroutine may wait on a OneShot.
        std::coroutine_handle<> waiter;
        bool done = false;
    };

public:
    OneShot() : m_state(std::make_shared<State>()) {}

    // Returns false when the completion already happened; the later one is dropped.
    template <class... V>
    bool resolve(V &&...value) const
    {
        return complete([&](State &state) { state.value.emplace(std::forward<V>(value)...); });
    }
    bool fail(std::exception_ptr error) const
    {
        return complete([&](State &state) { state.error = std::move(error); });
    }
    bool isDone() const
    {
        assertGuiThread();
        return m_state->done;
    }

    class Awaiter {
    public:
        explicit Awaiter(const OneShot &shot) : m_state(shot.m_state) {}
        bool await_ready() const
        {
            assertGuiThread();
            return m_state->done;
        }
        bool await_suspend(std::coroutine_handle<> handle)
        {
            if (m_state->done)
                return false;
            m_state->waiter = handle;
            return true;
        }
        T await_resume()
        {
            if (m_state->error)
                std::rethrow_exception(m_state->error);
            // The value is moved out of the shared state, so one await takes it and a second must
            // not rely on it.
            if constexpr (!std::is_void_v<T>)
                return std::move(*m_state->value);
        }

    private:
        std::shared_ptr<State> m_state;
    };

    Awaiter operator co_await() const { return Awaiter(*this); }

private:
    template <class F>
    bool complete(F &&store) const
    {
        assertGuiThread();
        if (m_state->done)
            return false;
        store(*m_state);
        // Set before resuming, because the waiter runs inside resume() and may call isDone() or
        // try to complete again; it must then see the shot as done.
        m_state->done = true;
        const std::coroutine_handle<> waiter = std::exchange(m_state->waiter, nullptr);
        if (waiter)
            waiter.resume();
        return true;
    }

    std::shared_ptr<State> m_state;
};

} // namespace Platform

// Tells QCoro which awaiter to use when one of its tasks awaits a OneShot.
template <class T>
struct QCoro::detail::awaiter_type<Platform::OneShot<T>> {
    using type = typename Platform::OneShot<T>::Awaiter;
};
