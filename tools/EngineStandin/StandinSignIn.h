#pragma once

#include <QByteArray>
#include <QString>
#include <QUrlQuery>

#include <deque>
#include <optional>

namespace LumoraStandin {

// The part of the login service a person meets when signing in to the stand-in: a page with
// one "Sign in" button that sends the browser back to the front end's callback address with a
// code, and the token endpoint that answers that code with a token. A code is bound to its
// sign-in's challenge and taken once, by the token endpoint or by the engine's own exchange
// (LOGIN_REQUESTTOKEN). Only the latest sign-ins and codes are kept.
class StandinSignIn {
public:
    // The one client it serves: the front end, called back at its own scheme.
    static constexpr char kCallbackAddress[] = "lumora://auth-desktop";
    static constexpr std::size_t kKeptSignIns = 16;
    static constexpr qint64 kTokenLifetimeSeconds = 7200;

    struct Response {
        int status = 200;
        QByteArray contentType;
        QByteArray body;
        // Where a 303 sends the browser.
        QByteArray location;
    };

    // The account id the tokens name.
    explicit StandinSignIn(qint64 userId) : m_userId(userId) {}

    // One HTTP request: GET /authorize shows the page, POST /authorize is its button, POST
    // /token exchanges a code.
    Response handle(const QByteArray &method, const QByteArray &path, const QUrlQuery &query, const QByteArray &body);
    // The engine's exchange: whether the code is one this page gave, not yet taken, and the
    // verifier answers its challenge. Takes the code either way.
    bool redeem(const QString &code, const QString &verifier);

private:
    struct SignIn {
        QString key;
        QString clientId;
        QString challenge;
        QString state;
    };

    Response page(const QUrlQuery &query);
    Response approve(const QUrlQuery &form);
    Response token(const QUrlQuery &form);
    static std::optional<SignIn> take(std::deque<SignIn> &from, const QString &key);
    static void keep(std::deque<SignIn> &in, SignIn signIn);

    qint64 m_userId;
    // Pages shown, by the key their button sends.
    std::deque<SignIn> m_shown;
    // Codes given, by the code.
    std::deque<SignIn> m_codes;
};

} // namespace LumoraStandin
