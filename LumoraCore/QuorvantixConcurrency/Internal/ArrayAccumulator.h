#pragma once

#include "LumoraCore/QuorvantixConcurrency/Internal/ArrayAccumulatorError.h"

#include <QList>

#include <optional>

namespace QuorvantixConcurrency {

// Collects results by position, so they come back in the collection's order whatever the
// order in which they finish. Touched only on the GUI thread, like every windowed run.
template <class T>
class ArrayAccumulator {
public:
    using ErrorDomain = ArrayAccumulatorError;

    explicit ArrayAccumulator(qsizetype count) : m_buffer(count) {}

    void set(std::optional<T> item, qsizetype atIndex)
    {
        if (atIndex < 0 || atIndex >= m_buffer.size())
            throw ErrorDomain::outOfBounds();
        m_buffer[atIndex] = std::move(item);
    }

    const QList<std::optional<T>> &accumulation() const { return m_buffer; }

    QList<T> compactAccumulation() const
    {
        QList<T> values;
        values.reserve(m_buffer.size());
        for (const auto &slot : m_buffer) {
            if (slot)
                values.append(*slot);
        }
        return values;
    }

private:
    QList<std::optional<T>> m_buffer;
};

} // namespace QuorvantixConcurrency
