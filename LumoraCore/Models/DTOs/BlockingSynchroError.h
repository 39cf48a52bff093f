#pragma once

#include <QHashFunctions>

#include <array>
#include <optional>

namespace Lumora {

struct ErrorInfo;

// The condition that stops a whole synchronisation.
class BlockingSynchroError {
public:
    enum Case { asleep, wakingUp, notRenew, maintenance, accessDenied, loggingError };

    constexpr BlockingSynchroError(Case value) : m_value(value) {}
    constexpr operator Case() const { return m_value; }

    // The condition an engine error reports, or nothing for an error that blocks nothing.
    static std::optional<BlockingSynchroError> fromErrorInfo(const ErrorInfo &errorInfo);

    static constexpr std::array<BlockingSynchroError, 6> allCases()
    {
        return {asleep, wakingUp, notRenew, maintenance, accessDenied, loggingError};
    }

    constexpr bool operator==(const BlockingSynchroError &) const = default;

private:
    Case m_value;
};

inline size_t qHash(BlockingSynchroError error, size_t seed = 0) noexcept
{
    return ::qHash(int(BlockingSynchroError::Case(error)), seed);
}

} // namespace Lumora
