#pragma once

#include <functional>

namespace Lumora {

// A value owned by a host and handed to a view: the view reads and writes it only through
// these two functions, so the host decides where it lives.
template <class T>
class Binding {
public:
    Binding(std::function<T()> get, std::function<void(const T &)> set) : m_get(std::move(get)), m_set(std::move(set))
    {
    }

    T get() const { return m_get(); }
    void set(const T &value) const { m_set(value); }

private:
    std::function<T()> m_get;
    std::function<void(const T &)> m_set;
};

} // namespace Lumora
