#pragma once

#include <QString>

#include <exception>

namespace Quorvantix {

// Receives the outcome of one delegate-form sign-in: exactly one of the two calls.
class QuorvantixLoginDelegate {
public:
    virtual ~QuorvantixLoginDelegate() = default;

    virtual void didCompleteLoginWith(const QString &code, const QString &verifier) = 0;
    virtual void didFailLoginWith(std::exception_ptr error) = 0;
};

} // namespace Quorvantix
