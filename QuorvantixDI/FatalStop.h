#pragma once

#include <string>

namespace QuorvantixDI {

inline constexpr const char *kDIFatalErrorPrefix = "DI fatal error :";
inline constexpr const char *kSubstitutionFatalMessage = "You are not expected to substitute resolved objects";

// Ends the process at once; not an exception callers could swallow.
[[noreturn]] void fatalStop(const std::string &message);

// The "DI fatal error :" stop for the exception currently being handled.
[[noreturn]] void fatalStopForCurrentException();

} // namespace QuorvantixDI
