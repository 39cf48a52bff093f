#pragma once

#include <QString>

#include <exception>

namespace Platform {

// What a caught failure says, for a log line: the exception's text, or "unknown error" for
// anything that is not a std::exception.
QString failureText(const std::exception_ptr &failure);

} // namespace Platform
