#pragma once

#include <QString>

#include <stdexcept>

namespace Lumora {

// Why the connection manager could not reach the engine. Its text is the case name.
class XPCError : public std::runtime_error {
public:
    enum class Code {
        noAppConnectionAvailable,
        noLoginItemAgentConnection,
        serverGUIEndpointWasNil,
        // A link that is already up was asked to connect again.
        alreadyConnected,
    };

    explicit XPCError(Code code);

    Code code() const { return m_code; }
    static const char *name(Code code);

    bool operator==(const XPCError &other) const { return m_code == other.m_code; }

private:
    Code m_code;
};

} // namespace Lumora
