#pragma once

#include <QtGlobal>

namespace Lumora {

// State of the link to the engine.
enum class XPCConnectionState : int {
    connected = 0,
    notConnected = 1,
    error = 2,
    serverCrashed = 3,
};

// State of the chain agent → engine endpoint.
enum class XPCLoginItemAgentConnectionState : int {
    connecting = 0,
    connected = 1,
    disconnected = 2,
};

const char *toString(XPCConnectionState state);
const char *toString(XPCLoginItemAgentConnectionState state);

} // namespace Lumora
