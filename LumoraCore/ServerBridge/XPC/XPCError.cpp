/*
 * Derives the error's what() text from its code, so the two cannot disagree: an XPCError made from
 * Code::alreadyConnected reads "alreadyConnected".
 */
#include "LumoraCore/ServerBridge/XPC/XPCError.h"

namespace Lumora {

// name() is static, so the base class can be built from it before m_code is set.
XPCError::XPCError(Code code) : std::runtime_error(name(code)), m_code(code)
{
}

const char *XPCError::name(Code code)
{
    switch (code) {
    case Code::noAppConnectionAvailable:
        return "noAppConnectionAvailable";
    case Code::noLoginItemAgentConnection:
        return "noLoginItemAgentConnection";
    case Code::serverGUIEndpointWasNil:
        return "serverGUIEndpointWasNil";
    case Code::alreadyConnected:
        return "alreadyConnected";
    }
    return "unknown";
}

} // namespace Lumora
