/*
 * Builds proxy credentials and turns them into text for debug output, which goes through the same
 * redacted description.
 */
#include "LumoraCoreUI/DisplayValues/Parameters/UIProxyAuthType.h"

#include <QDebug>

namespace Lumora {

UIProxyAuthType UIProxyAuthType::needsAuth(QString user, QString password)
{
    UIProxyAuthType authType;
    // Empty strings still count as credentials: isNeedsAuth asks whether the optional is set, not
    // what it holds.
    authType.m_credentials = Credentials{std::move(user), std::move(password)};
    return authType;
}

QString UIProxyAuthType::description() const
{
    if (!m_credentials)
        return QStringLiteral("noAuth");
    return QStringLiteral("needsAuth(user: %1, password: <redacted>)").arg(m_credentials->user);
}

QDebug operator<<(QDebug debug, const UIProxyAuthType &authType)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << authType.description();
    return debug;
}

} // namespace Lumora
