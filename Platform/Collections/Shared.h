#pragma once

#include "Platform/Collections/Hashing.h"
#include "Platform/Collections/LocalShared.h"

#include <utility>

namespace Platform {

// An immutable value behind a reference count: copying a handle is O(1) and the copies share
// the one value. It reads like the value it holds; writing goes through edit(), which first
// clones a value that another handle still sees, so no holder ever sees another one's change.
template <class T>
class Shared {
public:
    Shared() : m_value(LocalShared<T>::make()) {}
    Shared(T value) : m_value(LocalShared<T>::make(std::move(value))) {}

    const T &get() const { return *m_value; }
    const T &operator*() const { return *m_value; }
    const T *operator->() const { return m_value.get(); }
    operator const T &() const { return *m_value; }

    // The same value object, not merely an equal one.
    bool isSharedWith(const Shared &other) const { return m_value == other.m_value; }

    // The value, for writing: cloned first when another handle holds it too. GUI-thread only,
    // like every holder of the mirrored records.
    T &edit()
    {
        if (m_value.useCount() != 1)
            m_value = LocalShared<T>::make(*m_value);
        return *m_value;
    }

    // Identity first: the same object needs no comparison of its contents.
    bool operator==(const Shared &other) const { return isSharedWith(other) || *m_value == *other.m_value; }
    bool operator==(const T &value) const { return *m_value == value; }

private:
    // Held non-const so that edit() may write the value once it is the only holder.
    LocalShared<T> m_value;
};

template <class T>
std::size_t qHash(const Shared<T> &shared, std::size_t seed = 0)
{
    return Hasher(seed).add(*shared).value();
}

} // namespace Platform
