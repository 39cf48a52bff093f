#pragma once

#include <QtGlobal>

#include <optional>
#include <sys/types.h>

namespace Platform {

// The user id of the process at the other end of a connected Unix-domain socket
// (SO_PEERCRED), or nothing when the kernel cannot tell.
std::optional<uid_t> peerUid(qintptr socketDescriptor);

} // namespace Platform
