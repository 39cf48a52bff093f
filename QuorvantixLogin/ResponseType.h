/*
 * Defines the one response type and its text, which rawValue() returns whatever its argument.
 */
#pragma once

#include <QString>

namespace Quorvantix {

enum class ResponseType { code };

inline QString rawValue(ResponseType)
{
    return QStringLiteral("code");
}

} // namespace Quorvantix
