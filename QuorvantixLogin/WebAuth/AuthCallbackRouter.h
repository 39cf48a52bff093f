#pragma once

#include "QuorvantixDI/TypeName.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace Quorvantix {

// Takes every callback URL that reaches the program (from the command line of a second
// instance, forwarded to the running one) and hands the one that belongs to the pending
// sign-in to its session. Anything may arrive here, so each URL is checked: length, scheme,
// host and path equal to the redirect URI's, no user or port, and the sign-in's state. The
// first accepted callback ends the expectation; everything else is dropped and logged without
// the URL (it may carry a code). GUI thread only.
class AuthCallbackRouter : public QObject {
    Q_OBJECT
public:
    // Longer than any callback the login service sends.
    static constexpr qsizetype kMaximumLength = 8192;

    using Delivery = std::function<void(const QUrl &callbackUrl)>;

    explicit AuthCallbackRouter(QObject *parent = nullptr);

    // Waits for the callback of one sign-in, replacing any earlier expectation. Returns a
    // ticket for withdraw().
    quint64 expect(const QUrl &redirectUri, const QString &state, Delivery deliver);
    // Stops waiting, if the ticket's expectation is still the current one.
    void withdraw(quint64 ticket);
    bool isExpecting() const { return m_pending.has_value(); }

public Q_SLOTS:
    // True when the URL was accepted and delivered.
    bool handle(const QUrl &url);

private:
    struct Pending {
        quint64 ticket;
        QUrl redirectUri;
        QByteArray state;
        Delivery deliver;
    };

    // Why the URL is not the pending sign-in's callback; empty when it is.
    QString rejection(const QUrl &url) const;

    std::optional<Pending> m_pending;
    quint64 m_nextTicket = 1;
};

} // namespace Quorvantix

QX_DI_TYPE_NAME(Quorvantix::AuthCallbackRouter, "AuthCallbackRouter");
