#pragma once

#include <exception>
#include <type_traits>
#include <utility>
#include <variant>

namespace Quorvantix {

// What a completion receives: a value, or the error the operation failed with.
template <class T = void>
class Result {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

public:
    static Result success(Stored value = {}) { return Result(std::move(value)); }
    static Result failure(std::exception_ptr error) { return Result(std::move(error)); }
    template <class E>
    static Result failure(E error)
    {
        return Result(std::make_exception_ptr(std::move(error)));
    }

    bool isSuccess() const { return std::holds_alternative<Stored>(m_content); }
    // The value; rethrows the error of a failure.
    const Stored &get() const
    {
        if (!isSuccess())
            std::rethrow_exception(error());
        return std::get<Stored>(m_content);
    }
    std::exception_ptr error() const { return isSuccess() ? nullptr : std::get<std::exception_ptr>(m_content); }

private:
    explicit Result(Stored value) : m_content(std::move(value)) {}
    explicit Result(std::exception_ptr error) : m_content(std::move(error)) {}

    std::variant<Stored, std::exception_ptr> m_content;
};

} // namespace Quorvantix
