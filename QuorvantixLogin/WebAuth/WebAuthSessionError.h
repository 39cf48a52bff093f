#pragma once

#include <stdexcept>

namespace Quorvantix {

// How a browser session ended without a callback. The login step ignores canceledLogin (the
// user gave up, or a newer sign-in took over) and shows every other error.
class WebAuthSessionError : public std::runtime_error {
public:
    enum class Code { canceledLogin = 1, browserNotOpened = 2 };

    static WebAuthSessionError canceledLogin();
    static WebAuthSessionError browserNotOpened();

    Code code() const { return m_code; }

private:
    WebAuthSessionError(Code code, const char *text) : std::runtime_error(text), m_code(code) {}

    Code m_code;
};

} // namespace Quorvantix
