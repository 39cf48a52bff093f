/*
 * Supplies predictable random bytes and a login configuration for sign-in tests.
 */
#include "support/LoginTestDoubles.h"

namespace LoginTesting {

// Uses up one queued block per call: a longer block is cut and its rest dropped, a shorter one is
// returned short.
QByteArray FixedRandomSource::bytes(qsizetype count)
{
    if (m_queued.empty())
        throw Quorvantix::RandomSourceError("no random bytes");
    QByteArray next = std::move(m_queued.front());
    m_queued.pop_front();
    return next.left(count);
}

Quorvantix::LoginConfig testConfig(QUrl loginUrl, std::optional<Quorvantix::AccessType> accessType,
                                   QString hashModeShort)
{
    return Quorvantix::LoginConfig(QStringLiteral("0C7D41A8-92B3-4E6F-8D15-B2C9E07F34A6"), std::move(loginUrl),
                                   QStringLiteral("lumora://auth-desktop"), Quorvantix::ResponseType::code, accessType,
                                   QStringLiteral("SHA-256"), std::move(hashModeShort));
}

} // namespace LoginTesting
