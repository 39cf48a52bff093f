#pragma once

#include "QuorvantixLogin/LoginConfig.h"
#include "QuorvantixLogin/LoginFormConfig.h"
#include "QuorvantixLogin/Pkce/PkceCodes.h"

#include <QUrl>

#include <optional>

namespace Quorvantix {

// The address of the login page for one sign-in.
struct AuthorizeUrl {
    static constexpr const char *kPath = "/authorize";

    // The login root with the path "/authorize" and the sign-in's query: response_type,
    // client_id, redirect_uri, code_challenge_method, code_challenge, then access_type,
    // hide_create_account and skipAutoRedirect when asked for, and state last. None when the
    // root is neither an https address nor a plain http one on a loopback address, or the
    // challenge method is not S256: the code would then travel unprotected.
    static std::optional<QUrl> generate(const LoginConfig &config, const LoginFormConfig &formConfig,
                                        const PkceCodes &pkce, bool hideCreateAccountButton, const QString &state);
};

} // namespace Quorvantix
