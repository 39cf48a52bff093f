/*
 * Talks to the login service's token endpoint to obtain, refresh, exchange and delete tokens. The
 * token operations build form fields and pass them to postForm, while deletion sends its own
 * request; both check the address first, then let collect reduce the finished reply to an
 * HttpAnswer. tokenAnswer and deletionAnswer turn that into a Result for the completion. Requests
 * must start on the GUI thread, and a completion may run before the call returns when a check
 * fails early. The task forms wrap the completion forms and add no logic of their own.
 */
#include "QuorvantixLogin/Networking/QuorvantixNetworkLogin.h"

#include "LumoraCore/Utils/Json/JsonDocument.h"
#include "Platform/Async/ThreadAffinity.h"
#include "Platform/Network/SecureEndpoint.h"
#include "Platform/Network/UrlPath.h"
#include "QuorvantixLogin/AwaitCompletion.h"
#include "QuorvantixLogin/Model/ApiDeleteToken.h"
#include "QuorvantixLogin/Model/LoginApiError.h"
#include "QuorvantixLogin/Networking/TokenEndpointError.h"
#include "QuorvantixLogin/QuorvantixLoginError.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace Quorvantix {

namespace {

Q_LOGGING_CATEGORY(lcTokenClient, "lumora.login.token")

bool isSuccessful(int status)
{
    return status >= 200 && status <= 299;
}

// Waits for the reply and hands over what it brought. A status the server sent, refusals
// included, is an answer; only a request that got no HTTP answer is a transport failure.
void collect(QNetworkReply *reply, std::function<void(QuorvantixNetworkLogin::HttpAnswer)> done)
{
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done = std::move(done)] {
        // The reply is still emitting its signal, so deletion is deferred to the event loop; that
        // also keeps it readable below.
        reply->deleteLater();
        QuorvantixNetworkLogin::HttpAnswer answer;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // The status is tested before the error because Qt also reports an error for statuses such
        // as 401, whose body is still needed. With neither a status nor an error the answer stays
        // empty and becomes unknownNetworkError.
        if (status.isValid()) {
            answer.status = status.toInt();
            answer.body = reply->readAll();
        } else if (reply->error() != QNetworkReply::NoError) {
            qCWarning(lcTokenClient, "Token request failed: %s", qUtf8Printable(reply->errorString()));
            answer.transportError =
                std::make_exception_ptr(TokenTransportError(int(reply->error()), reply->errorString()));
        }
        done(std::move(answer));
    });
}

} // namespace

// The token address is built from m_config, not from the moved-from parameter, so m_config has to
// be declared before m_tokenApiURL.
QuorvantixNetworkLogin::QuorvantixNetworkLogin(LoginConfig config, std::shared_ptr<Platform::Clock> clock)
    : m_config(std::move(config)), m_tokenApiURL(Platform::appendingPath(m_config.loginURL, QStringLiteral("token"))),
      m_clock(std::move(clock))
{
}

QuorvantixNetworkLogin::~QuorvantixNetworkLogin()
{
    // A request still running ends now, as a transport failure, so that nobody waits for it.
    if (m_network) {
        // abort() emits finished at once, so the completions run inside this loop, while the
        // members still exist.
        for (QNetworkReply *reply : m_network->findChildren<QNetworkReply *>())
            reply->abort();
    }
}

QNetworkRequest QuorvantixNetworkLogin::baseRequest() const
{
    QNetworkRequest request(m_tokenApiURL);
    // Qt aborts a transfer that exceeds this and still emits finished, so the completion runs then
    // too.
    request.setTransferTimeout(int(std::chrono::milliseconds(kTransferTimeout).count()));
    return request;
}

// Created on first use, because the manager belongs to the thread that creates it; both callers
// assert the GUI thread beforehand.
QNetworkAccessManager &QuorvantixNetworkLogin::network()
{
    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();
    return *m_network;
}

// Applies to refresh and exchange only; the code exchange sends no duration.
void QuorvantixNetworkLogin::addDuration(FormBody::Fields &fields) const
{
    if (!m_config.accessType)
        fields.append({QStringLiteral("duration"), QStringLiteral("infinite")});
}

// The redirect address is the configured one that AuthorizeUrl also sends, as OAuth requires the
// two to match. The verifier must be the one whose challenge went with that same sign-in.
void QuorvantixNetworkLogin::getApiTokenUsing(const QString &code, const QString &codeVerifier,
                                              TokenCompletion completion)
{
    postForm({{QStringLiteral("grant_type"), QStringLiteral("authorization_code")},
              {QStringLiteral("client_id"), m_config.clientId},
              {QStringLiteral("code"), code},
              {QStringLiteral("code_verifier"), codeVerifier},
              {QStringLiteral("redirect_uri"), m_config.redirectURI}},
             std::move(completion));
}

void QuorvantixNetworkLogin::refreshToken(const ApiToken &token, TokenCompletion completion)
{
    // Fails synchronously, before any request is made.
    if (!token.refreshToken) {
        completion(Result<ApiToken>::failure(QuorvantixLoginError::noRefreshToken()));
        return;
    }
    FormBody::Fields fields{{QStringLiteral("grant_type"), QStringLiteral("refresh_token")},
                            {QStringLiteral("client_id"), m_config.clientId},
                            {QStringLiteral("refresh_token"), *token.refreshToken}};
    addDuration(fields);
    postForm(fields, std::move(completion));
}

void QuorvantixNetworkLogin::derivateApiToken(const ApiToken &token, const QString &attestationToken,
                                              TokenCompletion completion)
{
    // The existing access token is the subject of the exchange, and the attestation token vouches
    // for the client as its assertion.
    FormBody::Fields fields{
        {QStringLiteral("grant_type"), QStringLiteral("urn:ietf:params:oauth:grant-type:token-exchange")},
        {QStringLiteral("subject_token"), token.accessToken},
        {QStringLiteral("subject_token_type"), QStringLiteral("urn:ietf:params:oauth:token-type:access_token")},
        {QStringLiteral("client_assertion_type"),
         QStringLiteral("urn:ietf:params:oauth:client-assertion-type:jwt-bearer")},
        {QStringLiteral("client_assertion"), attestationToken},
        {QStringLiteral("client_id"), m_config.clientId}};
    addDuration(fields);
    postForm(fields, std::move(completion));
}

void QuorvantixNetworkLogin::deleteApiToken(const ApiToken &token, DeletionCompletion completion)
{
    Platform::assertGuiThread();
    // Deletion bypasses postForm, so it needs its own check before the access token goes into a
    // header.
    if (!Platform::isSecureOrLoopback(m_tokenApiURL)) {
        completion(Result<>::failure(QuorvantixLoginError::invalidUrl()));
        return;
    }
    QNetworkRequest request = baseRequest();
    request.setRawHeader(QByteArrayLiteral("Authorization"), "Bearer " + token.accessToken.toUtf8());
    collect(network().deleteResource(request),
            [completion = std::move(completion)](HttpAnswer answer) { completion(deletionAnswer(answer)); });
}

void QuorvantixNetworkLogin::postForm(const FormBody::Fields &fields, TokenCompletion completion)
{
    Platform::assertGuiThread();
    // The form carries codes and tokens: never over plain HTTP to another machine.
    if (!Platform::isSecureOrLoopback(m_tokenApiURL)) {
        completion(Result<ApiToken>::failure(QuorvantixLoginError::invalidUrl()));
        return;
    }
    QNetworkRequest request = baseRequest();
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    // The handler captures the clock and completion, not this. The time is read when the answer
    // arrives, so expires_in counts from then and not from sending.
    collect(network().post(request, FormBody::encode(fields)),
            [clock = m_clock, completion = std::move(completion)](HttpAnswer answer) {
                completion(tokenAnswer(answer, clock->now()));
            });
}

// A token answer needs a body whatever its status: an empty 200 is unknownNetworkError. Otherwise
// a 2xx body is decoded as a token and any other as a refusal, so a 400 with error "invalid_grant"
// fails with that domain and status 400.
Result<ApiToken> QuorvantixNetworkLogin::tokenAnswer(const HttpAnswer &answer, const QDateTime &now)
{
    if (!answer.status || answer.body.isEmpty()) {
        if (answer.transportError)
            return Result<ApiToken>::failure(answer.transportError);
        return Result<ApiToken>::failure(QuorvantixLoginError::unknownNetworkError());
    }
    try {
        if (isSuccessful(*answer.status))
            return Result<ApiToken>::success(ApiToken::decode(answer.body, now));
        LoginApiError refusal = Lumora::decodeJson<LoginApiError>(answer.body);
        // Copied first, because refusal is moved from in the next statement.
        QString domain = refusal.error;
        return Result<ApiToken>::failure(TokenEndpointError(std::move(domain), *answer.status, std::move(refusal)));
    } catch (const Lumora::DecodingError &) {
        // Covers both decodes above, so an unreadable refusal surfaces as a decoding error without
        // its status.
        return Result<ApiToken>::failure(std::current_exception());
    }
}

// Unlike tokenAnswer, this accepts an empty body on success: a 204 succeeds, and the body is read
// only for a refusal.
Result<> QuorvantixNetworkLogin::deletionAnswer(const HttpAnswer &answer)
{
    if (!answer.status) {
        if (answer.transportError)
            return Result<>::failure(answer.transportError);
        return Result<>::failure(QuorvantixLoginError::unknownNetworkError());
    }
    if (isSuccessful(*answer.status))
        return Result<>::success();
    try {
        const ApiDeleteToken refusal = Lumora::decodeJson<ApiDeleteToken>(answer.body);
        // A refusal without an error text is named by its result instead.
        const QString text = refusal.error.value_or(refusal.result);
        // The same text serves as both domain and detail, as this body has no separate
        // description.
        return Result<>::failure(TokenEndpointError(text, *answer.status, text));
    } catch (const Lumora::DecodingError &) {
        return Result<>::failure(std::current_exception());
    }
}

QCoro::Task<ApiToken> QuorvantixNetworkLogin::apiTokenUsing(const QString &code, const QString &codeVerifier)
{
    // The lambda holds copies of the arguments, so the caller's references need not outlive this
    // call, but it holds this as a plain pointer.
    return awaitCompletion<ApiToken>(
        [this, code, codeVerifier](TokenCompletion done) { getApiTokenUsing(code, codeVerifier, std::move(done)); });
}

QCoro::Task<ApiToken> QuorvantixNetworkLogin::refreshToken(const ApiToken &token)
{
    // The second argument selects the completion overload, so this does not call itself.
    return awaitCompletion<ApiToken>([this, token](TokenCompletion done) { refreshToken(token, std::move(done)); });
}

QCoro::Task<> QuorvantixNetworkLogin::deleteApiToken(const ApiToken &token)
{
    return awaitCompletion<void>([this, token](DeletionCompletion done) { deleteApiToken(token, std::move(done)); });
}

QCoro::Task<ApiToken> QuorvantixNetworkLogin::derivateApiToken(const ApiToken &token, const QString &attestationToken)
{
    return awaitCompletion<ApiToken>([this, token, attestationToken](TokenCompletion done) {
        derivateApiToken(token, attestationToken, std::move(done));
    });
}

} // namespace Quorvantix
