#pragma once

namespace Quorvantix {

// How the login page itself behaves.
struct LoginFormConfig {
    explicit LoginFormConfig(bool skipAutoRedirect_) : skipAutoRedirect(skipAutoRedirect_) {}

    bool skipAutoRedirect;
};

} // namespace Quorvantix
