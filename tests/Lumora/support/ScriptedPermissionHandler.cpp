/*
 * Logs a permission question at once, then answers it through a one-shot that is either resolved
 * on the spot or kept for the test to resolve.
 */
#include "support/ScriptedPermissionHandler.h"

namespace LumoraTest {

QCoro::Task<bool> ScriptedPermissionHandler::isAuthorized(Lumora::MacOSPermission permission) const
{
    asked.append(permission == Lumora::MacOSPermission::fullDiskAccess ? QStringLiteral("fullDiskAccess")
                                                                       : QStringLiteral("endpointSecurityExtension"));
    Platform::OneShot<> turn;
    if (holdAnswers)
        m_held.push_back(turn);
    else
        turn.resolve();
    co_await turn;
    // Read after the wait, so a change to missing made while the question was held decides the
    // answer.
    co_return !missing.contains(permission);
}

} // namespace LumoraTest
