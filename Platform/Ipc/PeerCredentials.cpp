/*
 * Asks the kernel for the peer's uid; a negative descriptor, a failed getsockopt or an unexpected
 * result size gives nullopt.
 */
#include "Platform/Ipc/PeerCredentials.h"

#include <sys/socket.h>

namespace Platform {

std::optional<uid_t> peerUid(qintptr socketDescriptor)
{
    ucred credentials{};
    socklen_t size = sizeof(credentials);
    if (socketDescriptor < 0 ||
        ::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 ||
        size != sizeof(credentials))
        return std::nullopt;
    return credentials.uid;
}

} // namespace Platform
