#pragma once

#include "Platform/Async/Clock.h"
#include "Platform/Async/ThreadAffinity.h"
#include "Platform/Reactive/Cancellable.h"
#include "Platform/Reactive/MainThreadDelivery.h"

#include <QCoreApplication>

#include <functional>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Platform {

// A stream of values that never fails. Subscribing returns a Cancellable that ends delivery.
template <class T>
class Publisher {
public:
    using Output = T;
    using Receiver = std::function<void(const T &)>;
    using SubscribeFunction = std::function<Cancellable(Receiver)>;

    Publisher() : m_subscribe([](Receiver) { return Cancellable(); }) {}
    explicit Publisher(SubscribeFunction subscribe) : m_subscribe(std::move(subscribe)) {}

    [[nodiscard]] Cancellable sink(Receiver receiver) const { return m_subscribe(std::move(receiver)); }

    template <class F, class U = std::decay_t<std::invoke_result_t<F, const T &>>>
    Publisher<U> map(F transform) const
    {
        return Publisher<U>([upstream = *this, transform](typename Publisher<U>::Receiver receiver) {
            return upstream.sink([transform, receiver](const T &value) { receiver(transform(value)); });
        });
    }

    // transform returns std::optional<U>; empty results are dropped.
    template <class F, class U = typename std::decay_t<std::invoke_result_t<F, const T &>>::value_type>
    Publisher<U> compactMap(F transform) const
    {
        return Publisher<U>([upstream = *this, transform](typename Publisher<U>::Receiver receiver) {
            return upstream.sink([transform, receiver](const T &value) {
                if (auto mapped = transform(value))
                    receiver(*mapped);
            });
        });
    }

    template <class F>
    Publisher filter(F predicate) const
    {
        return Publisher([upstream = *this, predicate](Receiver receiver) {
            return upstream.sink([predicate, receiver](const T &value) {
                if (predicate(value))
                    receiver(value);
            });
        });
    }

    Publisher removeDuplicates() const
    {
        return removeDuplicates([](const T &a, const T &b) { return a == b; });
    }

    template <class Equal>
    Publisher removeDuplicates(Equal equal) const
    {
        return Publisher([upstream = *this, equal](Receiver receiver) {
            auto last = std::make_shared<std::optional<T>>();
            return upstream.sink([equal, receiver, last](const T &value) {
                if (*last && equal(**last, value))
                    return;
                *last = value;
                receiver(value);
            });
        });
    }

    // The first value passes at once; later values within interval are held and, at the end of
    // the window, the latest (or the first, when latest is false) is delivered.
    Publisher throttle(Duration interval, std::shared_ptr<Clock> clock, bool latest = true) const
    {
        return Publisher([upstream = *this, interval, clock, latest](Receiver receiver) {
            struct Window {
                std::optional<T> pending;
                bool open = false;
                Cancellable timer;
            };
            auto window = std::make_shared<Window>();
            auto openWindow = std::make_shared<std::function<void()>>();
            *openWindow = [window, weakOpen = std::weak_ptr(openWindow), clock, interval, receiver] {
                window->open = true;
                window->timer = clock->schedule(interval, [window, weakOpen, receiver] {
                    if (!window->pending) {
                        window->open = false;
                        return;
                    }
                    T value = std::move(*window->pending);
                    window->pending.reset();
                    if (auto reopen = weakOpen.lock())
                        (*reopen)();
                    receiver(value);
                });
            };
            auto subscription =
                std::make_shared<Cancellable>(upstream.sink([window, openWindow, latest, receiver](const T &value) {
                    if (!window->open) {
                        (*openWindow)();
                        receiver(value);
                    } else if (latest || !window->pending) {
                        window->pending = value;
                    }
                }));
            return Cancellable([subscription, window, openWindow] {
                subscription->cancel();
                window->timer.cancel();
                window->pending.reset();
                *openWindow = nullptr;
            });
        });
    }

    // Always a queued hop to the main thread's next turn; values still queued when the
    // subscription is cancelled are dropped. Values of every subscription share one posted event
    // per turn and arrive in the order they were sent. A queued value holds its own copy of the
    // value and a handle on the subscription's receiver, not a copy of it.
    Publisher receiveOnMain() const
    {
        return Publisher([upstream = *this](Receiver receiver) {
            struct Delivery {
                Receiver receiver;
                // Written by the cancel and read by the queued delivery, both on the main thread.
                bool alive = true;
            };
            auto delivery = std::make_shared<Delivery>(Delivery{std::move(receiver)});
            auto subscription = std::make_shared<Cancellable>(upstream.sink([delivery](const T &value) {
                // Copied into a value of its own (not a const one), so that the queued work can be
                // moved without copying it again.
                deliverOnMainNextTurn([delivery, held = value] {
                    if (delivery->alive)
                        delivery->receiver(held);
                });
            }));
            return Cancellable([delivery, subscription] {
                assertGuiThread();
                delivery->alive = false;
                subscription->cancel();
            });
        });
    }

    Publisher eraseToAnyPublisher() const { return *this; }

private:
    SubscribeFunction m_subscribe;
};

namespace detail {

template <class Tuple, std::size_t... I>
bool allPresent(const Tuple &values, std::index_sequence<I...>)
{
    return (std::get<I>(values).has_value() && ...);
}

template <class Tuple, std::size_t... I>
auto unwrapAll(const Tuple &values, std::index_sequence<I...>)
{
    return std::make_tuple(*std::get<I>(values)...);
}

} // namespace detail

// Emits a tuple of the latest values once every publisher has delivered at least once.
template <class... Ts>
Publisher<std::tuple<Ts...>> combineLatest(const Publisher<Ts> &...publishers)
{
    using Output = std::tuple<Ts...>;
    return Publisher<Output>([publishers...](typename Publisher<Output>::Receiver receiver) {
        auto latest = std::make_shared<std::tuple<std::optional<Ts>...>>();
        auto subscriptions = std::make_shared<std::vector<Cancellable>>();
        constexpr auto indices = std::index_sequence_for<Ts...>{};
        auto emitIfComplete = [latest, receiver, indices] {
            if (detail::allPresent(*latest, indices))
                receiver(detail::unwrapAll(*latest, indices));
        };
        [&]<std::size_t... I>(std::index_sequence<I...>)
        {
            (subscriptions->push_back(
                 std::get<I>(std::tie(publishers...)).sink([latest, emitIfComplete](const auto &value) {
                     std::get<I>(*latest) = value;
                     emitIfComplete();
                 })),
             ...);
        }
        (indices);
        return Cancellable([subscriptions] { subscriptions->clear(); });
    });
}

} // namespace Platform
