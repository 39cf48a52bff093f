/*
 * Turns the two link states into fixed text spelled like their enumerators. Neither switch has a
 * default, so a compiler that warns about unhandled enumerators can point at a newly added state.
 */
#include "LumoraCore/ServerBridge/XPC/XPCConnectionState.h"

namespace Lumora {

const char *toString(XPCConnectionState state)
{
    switch (state) {
    case XPCConnectionState::connected:
        return "connected";
    case XPCConnectionState::notConnected:
        return "notConnected";
    case XPCConnectionState::error:
        return "error";
    case XPCConnectionState::serverCrashed:
        return "serverCrashed";
    }
    // Reached only by a value that is no enumerator, such as one cast from an int.
    return "unknown";
}

const char *toString(XPCLoginItemAgentConnectionState state)
{
    switch (state) {
    case XPCLoginItemAgentConnectionState::connecting:
        return "connecting";
    case XPCLoginItemAgentConnectionState::connected:
        return "connected";
    case XPCLoginItemAgentConnectionState::disconnected:
        return "disconnected";
    }
    return "unknown";
}

} // namespace Lumora
