/*
 * Wraps one callback that runs at most once: on cancel, when another handle is assigned over this
 * one, or on destruction. A move hands the callback on and leaves the source inactive.
 */
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Platform {

// Ends a subscription (or a scheduled timer) when cancelled or destroyed. Move-only.
class Cancellable {
public:
    Cancellable() = default;
    explicit Cancellable(std::function<void()> onCancel) : m_onCancel(std::move(onCancel)) {}
    Cancellable(Cancellable &&other) noexcept : m_onCancel(std::exchange(other.m_onCancel, nullptr)) {}
    Cancellable &operator=(Cancellable &&other) noexcept
    {
        if (this != &other) {
            // The subscription held so far ends before the new one is taken over.
            cancel();
            m_onCancel = std::exchange(other.m_onCancel, nullptr);
        }
        return *this;
    }
    Cancellable(const Cancellable &) = delete;
    Cancellable &operator=(const Cancellable &) = delete;
    ~Cancellable() { cancel(); }

    void cancel()
    {
        // Emptied before the call, so a nested or repeated cancel finds nothing to run.
        if (auto onCancel = std::exchange(m_onCancel, nullptr))
            onCancel();
    }
    bool isActive() const { return static_cast<bool>(m_onCancel); }

    void store(std::vector<Cancellable> &bag) && { bag.push_back(std::move(*this)); }

private:
    std::function<void()> m_onCancel;
};

using CancellableBag = std::vector<Cancellable>;

} // namespace Platform
