/*
 * Builds the login errors through named factories, the only way in from outside since the
 * constructor is private. Each factory sets the kind and fills just the payload that goes with it,
 * so the other payload getters return null or an empty optional. The text depends on the kind
 * alone.
 */
#include "QuorvantixLogin/QuorvantixLoginError.h"

namespace Quorvantix {

QuorvantixLoginError::QuorvantixLoginError(Kind kind) : m_kind(kind)
{
}

QuorvantixLoginError QuorvantixLoginError::navigationFailed(std::exception_ptr cause)
{
    // The cause is held as an exception pointer, so a caller can rethrow it with its original type
    // after checking it for null.
    QuorvantixLoginError error(Kind::navigationFailed);
    error.m_cause = std::move(cause);
    return error;
}

QuorvantixLoginError QuorvantixLoginError::navigationCancelled(std::optional<int> code, std::optional<QUrl> url)
{
    QuorvantixLoginError error(Kind::navigationCancelled);
    // Code and address are independent; either may be absent.
    error.m_cancelledCode = code;
    error.m_cancelledUrl = std::move(url);
    return error;
}

QuorvantixLoginError QuorvantixLoginError::invalidAccessToken(std::optional<QString> token)
{
    QuorvantixLoginError error(Kind::invalidAccessToken);
    error.m_accessToken = std::move(token);
    return error;
}

QuorvantixLoginError QuorvantixLoginError::accessDenied()
{
    return QuorvantixLoginError(Kind::accessDenied);
}

QuorvantixLoginError QuorvantixLoginError::invalidUrl()
{
    return QuorvantixLoginError(Kind::invalidUrl);
}

QuorvantixLoginError QuorvantixLoginError::noRefreshToken()
{
    return QuorvantixLoginError(Kind::noRefreshToken);
}

QuorvantixLoginError QuorvantixLoginError::unknownNetworkError()
{
    return QuorvantixLoginError(Kind::unknownNetworkError);
}

QString QuorvantixLoginError::errorDescription() const
{
    return QString::fromLatin1(what());
}

// Returns string literals, so the pointer outlives the error object and nothing here can throw.
const char *QuorvantixLoginError::what() const noexcept
{
    // Without a default label, compilers can warn when a new kind has no text.
    switch (m_kind) {
    case Kind::navigationFailed:
        return "Navigation failed";
    case Kind::navigationCancelled:
        return "Navigation cancelled";
    case Kind::invalidAccessToken:
        return "Invalid access token";
    case Kind::accessDenied:
        return "Access denied";
    case Kind::invalidUrl:
        return "Invalid url";
    case Kind::noRefreshToken:
        return "No refresh token";
    case Kind::unknownNetworkError:
        return "Unknown network error";
    }
    return "";
}

} // namespace Quorvantix
