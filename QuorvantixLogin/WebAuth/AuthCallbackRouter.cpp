/*
 * Holds at most one expected login callback and decides whether an incoming address is the one.
 * expect() sets the expectation and returns a ticket, withdraw() clears it by that ticket, and
 * handle() runs the checks of rejection() before delivering the address. A refused address leaves
 * the expectation in place, so the real callback can still arrive.
 */
#include "QuorvantixLogin/WebAuth/AuthCallbackRouter.h"

#include "Platform/Async/ThreadAffinity.h"
#include "QuorvantixLogin/WebAuth/CallbackQuery.h"

#include <QLoggingCategory>

namespace Quorvantix {

namespace {

Q_LOGGING_CATEGORY(lcLoginCallback, "lumora.login.callback")

// Takes as long for every text of the same length, so a forged state learns nothing from the
// time its refusal takes.
bool equalInConstantTime(const QByteArray &left, const QByteArray &right)
{
    // Only the length can show through the timing.
    if (left.size() != right.size())
        return false;
    // Differing bits pile up and are not cleared again: 'a' against 'b' is 0x61 ^ 0x62 = 0x03, so
    // the result stays nonzero whatever follows.
    unsigned char difference = 0;
    for (qsizetype at = 0; at < left.size(); ++at)
        difference |= static_cast<unsigned char>(left[at] ^ right[at]);
    return difference == 0;
}

} // namespace

AuthCallbackRouter::AuthCallbackRouter(QObject *parent) : QObject(parent)
{
}

quint64 AuthCallbackRouter::expect(const QUrl &redirectUri, const QString &state, Delivery deliver)
{
    Platform::assertGuiThread();
    const quint64 ticket = m_nextTicket++;
    // Replaces an earlier expectation without calling its delivery.
    m_pending = Pending{ticket, redirectUri, state.toUtf8(), std::move(deliver)};
    return ticket;
}

void AuthCallbackRouter::withdraw(quint64 ticket)
{
    Platform::assertGuiThread();
    // A ticket from before a newer expect() no longer matches, so a late withdraw() cannot remove
    // the newer expectation.
    if (m_pending && m_pending->ticket == ticket)
        m_pending.reset();
}

bool AuthCallbackRouter::handle(const QUrl &url)
{
    Platform::assertGuiThread();
    if (const QString reason = rejection(url); !reason.isEmpty()) {
        // The reasons are fixed texts, which keeps the callback's code and state out of the log.
        qCInfo(lcLoginCallback, "Login callback dropped: %s", qUtf8Printable(reason));
        return false;
    }
    // Taken once: the expectation is gone before the session hears of it.
    Delivery deliver = std::move(m_pending->deliver);
    m_pending.reset();
    qCInfo(lcLoginCallback, "Login callback accepted");
    // Comes last because the delivery may call expect() again, and a reset after it would wipe
    // that new expectation.
    deliver(url);
    return true;
}

QString AuthCallbackRouter::rejection(const QUrl &url) const
{
    // Must come first, as the later checks read the pending entry.
    if (!m_pending)
        return QStringLiteral("no sign-in is waiting for one");
    if (url.toEncoded().size() > kMaximumLength)
        return QStringLiteral("too long");
    if (!url.isValid())
        return QStringLiteral("not a valid URL");
    const QUrl &expected = m_pending->redirectUri;
    // The query is left out of the comparison, since it carries the values that differ for each
    // sign-in.
    if (url.scheme() != expected.scheme() || url.host(QUrl::FullyEncoded) != expected.host(QUrl::FullyEncoded) ||
        url.path(QUrl::FullyEncoded) != expected.path(QUrl::FullyEncoded))
        return QStringLiteral("not the redirect address");
    // port() is -1 when the address names no port.
    if (!url.userInfo().isEmpty() || url.port() != -1)
        return QStringLiteral("carries a user or a port");
    const QList<CallbackQuery::Item> items = CallbackQuery::items(url);
    if (CallbackQuery::count(items, QStringLiteral("state")) != 1)
        return QStringLiteral("no single state");
    // The count of one above guarantees an item, so the outer optional can be dereferenced; the
    // item may still lack a value.
    const std::optional<QString> state = *CallbackQuery::first(items, QStringLiteral("state"));
    if (!state || !equalInConstantTime(state->toUtf8(), m_pending->state))
        return QStringLiteral("state does not match");
    return QString();
}

} // namespace Quorvantix
