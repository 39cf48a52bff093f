/*
 * Hands the reason to runtime_error as UTF-8 and keeps the QString.
 */
#include "Platform/Ipc/IpcError.h"

namespace Platform {

IpcError::IpcError(Kind kind, const QString &reason)
    : std::runtime_error(reason.toStdString()), m_kind(kind), m_reason(reason)
{
}

} // namespace Platform
