#pragma once

#include <QString>

#include <exception>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

inline constexpr char kLoginErrorMessage[] = "Error while logging";
inline constexpr char kUnderlyingErrorContext[] = "underlying error";

class SentryDebug {
public:
    SentryDebug() = delete;

    // Captures "Error while logging" at error level with the context "underlying error":
    // "error" (the error's type) and "description" (its text).
    static void loginError(const std::exception &error, QuorvantixDI::SimpleResolvable &container);

    // Captures message at error level with the same "underlying error" context.
    static void captureError(const QString &message, const std::exception &error,
                             QuorvantixDI::SimpleResolvable &container);

    // The same for a failure caught as it was thrown; what is not a std::exception is
    // reported as "unknown error".
    static void captureError(const QString &message, const std::exception_ptr &failure,
                             QuorvantixDI::SimpleResolvable &container);
};

} // namespace Lumora
