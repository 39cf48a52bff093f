#pragma once

#include <stdexcept>

namespace QuorvantixConcurrency {

// The accumulator's one failure: a result stored at a position it has no slot for.
class ArrayAccumulatorError : public std::out_of_range {
public:
    enum class Code { outOfBounds };

    static ArrayAccumulatorError outOfBounds() { return ArrayAccumulatorError(Code::outOfBounds); }

    Code code() const { return m_code; }
    bool operator==(const ArrayAccumulatorError &other) const { return m_code == other.m_code; }

private:
    explicit ArrayAccumulatorError(Code code) : std::out_of_range("outOfBounds"), m_code(code) {}

    Code m_code;
};

} // namespace QuorvantixConcurrency
