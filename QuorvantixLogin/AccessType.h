#pragma once

#include <QString>

namespace Quorvantix {

// What the authorize page is asked for beyond a plain sign-in.
enum class AccessType { offline };

inline QString rawValue(AccessType)
{
    return QStringLiteral("offline");
}

} // namespace Quorvantix
