#pragma once

#include "support/TestSupport.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QUrl>

#include <memory>

namespace EndToEnd {

// Plays a person's browser on the stand-in's sign-in page: opens the page the front end sends
// it to, presses its one button, and tells where the page sends it back to. Redirects are not
// followed: the last one leaves the browser for the front end's own scheme.
class SignInBrowser {
public:
    struct Answer {
        int status = 0;
        QByteArray body;
        QUrl location;
    };

    Answer open(const QUrl &page)
    {
        m_page = page;
        m_shown = fetch(page, {});
        return m_shown;
    }

    // The page last opened holds a form with one "Sign in" button; its answer is that form's.
    Answer pressSignIn()
    {
        static const QRegularExpression form(
            QStringLiteral("<form method=\"post\" action=\"([^\"]+)\">.*name=\"signIn\" value=\"([^\"]+)\".*"
                           "<button[^>]*>Sign in</button>"),
            QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch match = form.match(QString::fromUtf8(m_shown.body));
        if (!match.hasMatch())
            return {};
        return fetch(m_page.resolved(QUrl(match.captured(1))), "signIn=" + match.captured(2).toUtf8());
    }

private:
    Answer fetch(const QUrl &url, const QByteArray &form)
    {
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        std::unique_ptr<QNetworkReply> reply;
        if (form.isNull()) {
            reply.reset(m_network.get(request));
        } else {
            request.setHeader(QNetworkRequest::ContentTypeHeader,
                              QByteArrayLiteral("application/x-www-form-urlencoded"));
            reply.reset(m_network.post(request, form));
        }
        if (!TestSupport::waitUntil([&] { return reply->isFinished(); }))
            return {};
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
                QUrl::fromEncoded(reply->rawHeader("Location"), QUrl::StrictMode)};
    }

    QNetworkAccessManager m_network;
    QUrl m_page;
    Answer m_shown;
};

} // namespace EndToEnd
