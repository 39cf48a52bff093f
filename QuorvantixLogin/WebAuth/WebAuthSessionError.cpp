/*
 * Builds each error through the private constructor, pairing its code with the fixed text that
 * what() returns.
 */
#include "QuorvantixLogin/WebAuth/WebAuthSessionError.h"

namespace Quorvantix {

WebAuthSessionError WebAuthSessionError::canceledLogin()
{
    return WebAuthSessionError(Code::canceledLogin, "The login was cancelled");
}

WebAuthSessionError WebAuthSessionError::browserNotOpened()
{
    return WebAuthSessionError(Code::browserNotOpened, "The login page could not be opened in a browser");
}

} // namespace Quorvantix
