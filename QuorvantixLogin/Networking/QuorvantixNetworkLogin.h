#pragma once

#include "Platform/Async/Clock.h"
#include "QuorvantixLogin/Networking/FormBody.h"
#include "QuorvantixLogin/Networking/QuorvantixNetworkLoginable.h"

#include <QNetworkRequest>
#include <QUrl>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace Quorvantix {

// The token endpoint over HTTPS ("token" below the login root). Every call builds its own
// request; nothing is retried or cached. The clock dates a token's expiry.
class QuorvantixNetworkLogin final : public QuorvantixNetworkLoginable {
public:
    static constexpr std::chrono::seconds kTransferTimeout{60};

    // What came back for one request: the HTTP status when there was an HTTP answer, its body,
    // and the transport's failure when there was none.
    struct HttpAnswer {
        std::optional<int> status;
        QByteArray body;
        std::exception_ptr transportError;
    };

    explicit QuorvantixNetworkLogin(LoginConfig config,
                                    std::shared_ptr<Platform::Clock> clock = Platform::systemClock());
    ~QuorvantixNetworkLogin() override;

    const LoginConfig &config() const override { return m_config; }
    const QUrl &tokenApiURL() const { return m_tokenApiURL; }

    void getApiTokenUsing(const QString &code, const QString &codeVerifier, TokenCompletion completion) override;
    QCoro::Task<ApiToken> apiTokenUsing(const QString &code, const QString &codeVerifier) override;
    void refreshToken(const ApiToken &token, TokenCompletion completion) override;
    QCoro::Task<ApiToken> refreshToken(const ApiToken &token) override;
    void deleteApiToken(const ApiToken &token, DeletionCompletion completion) override;
    QCoro::Task<> deleteApiToken(const ApiToken &token) override;
    void derivateApiToken(const ApiToken &token, const QString &attestationToken, TokenCompletion completion) override;
    QCoro::Task<ApiToken> derivateApiToken(const ApiToken &token, const QString &attestationToken) override;

    // The request every call starts from.
    QNetworkRequest baseRequest() const;
    static Result<ApiToken> tokenAnswer(const HttpAnswer &answer, const QDateTime &now);
    static Result<> deletionAnswer(const HttpAnswer &answer);

private:
    void postForm(const FormBody::Fields &fields, TokenCompletion completion);
    // Adds duration=infinite for a configuration that asks for no access type.
    void addDuration(FormBody::Fields &fields) const;
    QNetworkAccessManager &network();

    LoginConfig m_config;
    QUrl m_tokenApiURL;
    std::shared_ptr<Platform::Clock> m_clock;
    std::unique_ptr<QNetworkAccessManager> m_network;
};

} // namespace Quorvantix
