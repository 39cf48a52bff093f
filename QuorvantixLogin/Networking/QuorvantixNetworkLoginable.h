#pragma once

#include "QuorvantixLogin/LoginConfig.h"
#include "QuorvantixLogin/Model/ApiToken.h"
#include "QuorvantixLogin/Result.h"

#include <QCoro/QCoroTask>

#include <functional>

namespace Quorvantix {

// The login service's token endpoint. Each operation has a completion form and a task form
// that throws what the completion would receive. GUI thread only.
class QuorvantixNetworkLoginable {
public:
    using TokenCompletion = std::function<void(Result<ApiToken>)>;
    using DeletionCompletion = std::function<void(Result<>)>;

    virtual ~QuorvantixNetworkLoginable() = default;

    virtual const LoginConfig &config() const = 0;

    virtual void getApiTokenUsing(const QString &code, const QString &codeVerifier, TokenCompletion completion) = 0;
    virtual QCoro::Task<ApiToken> apiTokenUsing(const QString &code, const QString &codeVerifier) = 0;
    virtual void refreshToken(const ApiToken &token, TokenCompletion completion) = 0;
    virtual QCoro::Task<ApiToken> refreshToken(const ApiToken &token) = 0;
    virtual void deleteApiToken(const ApiToken &token, DeletionCompletion completion) = 0;
    virtual QCoro::Task<> deleteApiToken(const ApiToken &token) = 0;
    virtual void derivateApiToken(const ApiToken &token, const QString &attestationToken,
                                  TokenCompletion completion) = 0;
    virtual QCoro::Task<ApiToken> derivateApiToken(const ApiToken &token, const QString &attestationToken) = 0;
};

} // namespace Quorvantix
