#pragma once

#include <QPointer>

#include <functional>
#include <type_traits>

namespace Lumora {

// A value owned by a host and handed to a view: the view reads and writes it only through
// these two functions, so the host decides where it lives. A host object that keeps the value
// as its member binds it with itself as the owner: once the owner is gone, the binding reads the
// default value and writes nothing (a task that outlives its screen may still write).
template <class T>
class Binding {
public:
    Binding(std::function<T()> get, std::function<void(const T &)> set) : m_get(std::move(get)), m_set(std::move(set))
    {
    }

    // Only for values that have a default to read once the owner is gone.
    Binding(const QObject *owner, std::function<T()> get,
            std::function<void(const T &)> set) requires std::is_default_constructible_v<T>
        : m_owner(owner), m_hasOwner(true), m_get(std::move(get)), m_set(std::move(set))
    {
    }

    T get() const
    {
        if constexpr (std::is_default_constructible_v<T>) {
            if (ownerIsGone())
                return T{};
        }
        return m_get();
    }
    void set(const T &value) const
    {
        if (!ownerIsGone())
            m_set(value);
    }

private:
    bool ownerIsGone() const { return m_hasOwner && !m_owner; }

    QPointer<const QObject> m_owner;
    bool m_hasOwner = false;
    std::function<T()> m_get;
    std::function<void(const T &)> m_set;
};

} // namespace Lumora
