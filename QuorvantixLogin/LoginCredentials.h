#pragma once

#include <QString>

namespace Quorvantix {

// What a successful sign-in hands over: the authorisation code and the PKCE verifier that
// belongs to it. Both are secrets: never logged.
struct LoginCredentials {
    QString code;
    QString verifier;

    bool operator==(const LoginCredentials &) const = default;
};

} // namespace Quorvantix
