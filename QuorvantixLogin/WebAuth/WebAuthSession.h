#pragma once

#include "QuorvantixLogin/WebAuth/WebAuthRequest.h"

#include <QUrl>

#include <exception>
#include <functional>
#include <optional>

namespace Quorvantix {

// Shows the login page and waits for the one callback that ends it. At most one session is
// pending: a newer start or cancel() ends the older with WebAuthSessionError::canceledLogin.
// Every started session completes exactly once. GUI thread only.
class WebAuthSession {
public:
    // The accepted callback URL, or the error that ended the session.
    using Completion = std::function<void(std::optional<QUrl> callbackUrl, std::exception_ptr error)>;

    virtual ~WebAuthSession() = default;

    virtual void start(WebAuthRequest request, Completion completion) = 0;
    virtual void cancel() = 0;
};

} // namespace Quorvantix
