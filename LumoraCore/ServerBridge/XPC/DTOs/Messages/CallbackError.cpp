/*
 * Formats the error's text once, at construction, so that what() can return it later without
 * building anything.
 */
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/CallbackError.h"

namespace Lumora {

CallbackError::CallbackError(LMC::ExitCode code, LMC::ExitCause cause)
    : m_code(code), m_cause(cause), m_what(description().toUtf8())
{
}

QString CallbackError::description() const
{
    return QStringLiteral("serverError(code: %1, cause: %2)")
        .arg(Lumora::description(m_code), Lumora::description(m_cause));
}

} // namespace Lumora
