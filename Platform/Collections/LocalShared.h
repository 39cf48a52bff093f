#pragma once

#include <QtGlobal>

#include <cstddef>
#include <utility>

namespace Platform {

namespace detail {
// Stops the program when called off the GUI thread.
void assertLocalSharedOnGuiThread();
} // namespace detail

// An owning, reference-counted pointer for values that only the GUI thread holds: the mirrored
// records and the collections they nest in. Its count is a plain integer, not an atomic one:
// the mirror copies and drops handles by the hundred per engine signal, and atomic counts were
// the largest single cost of taking a signal in. Debug builds stop a holder on another thread.
template <class T>
class LocalShared {
public:
    LocalShared() = default;
    LocalShared(const LocalShared &other) : m_block(other.m_block) { retain(); }
    LocalShared(LocalShared &&other) noexcept : m_block(std::exchange(other.m_block, nullptr)) {}
    ~LocalShared() { release(); }

    LocalShared &operator=(const LocalShared &other)
    {
        LocalShared(other).swap(*this);
        return *this;
    }
    LocalShared &operator=(LocalShared &&other) noexcept
    {
        LocalShared(std::move(other)).swap(*this);
        return *this;
    }

    template <class... Args>
    static LocalShared make(Args &&...args)
    {
        LocalShared made;
        made.m_block = new Block{1, T(std::forward<Args>(args)...)};
        return made;
    }

    T *get() const { return m_block ? &m_block->value : nullptr; }
    T &operator*() const { return m_block->value; }
    T *operator->() const { return &m_block->value; }
    explicit operator bool() const { return m_block != nullptr; }

    // How many handles share the value (0 for none).
    std::size_t useCount() const { return m_block ? m_block->count : 0; }
    void reset() { LocalShared().swap(*this); }
    void swap(LocalShared &other) noexcept { std::swap(m_block, other.m_block); }

    // The same value object.
    bool operator==(const LocalShared &other) const { return m_block == other.m_block; }

private:
    struct Block {
        std::size_t count;
        T value;
    };

    void retain()
    {
        if (!m_block)
            return;
#ifndef QT_NO_DEBUG
        detail::assertLocalSharedOnGuiThread();
#endif
        ++m_block->count;
    }
    void release()
    {
        if (!m_block)
            return;
#ifndef QT_NO_DEBUG
        detail::assertLocalSharedOnGuiThread();
#endif
        if (--m_block->count == 0)
            delete m_block;
    }

    Block *m_block = nullptr;
};

} // namespace Platform
