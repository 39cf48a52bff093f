#pragma once

#include <QString>

#include <stdexcept>

namespace Platform {

// The one error of the IPC channel. The kinds mirror how a call can end without a reply:
// the peer answered with an error, the peer went away, the connection was invalidated (or
// never came up), or the bytes on the wire broke the frame rules.
class IpcError : public std::runtime_error {
public:
    enum class Kind {
        RemoteError,   // the peer answered the call with an error frame
        Interrupted,   // an established peer went away
        Invalidated,   // invalidated, released, refused, or the connect failed
        ProtocolError, // a frame broke the wire rules
        InvalidName,   // an endpoint name holding "/", ".." or a NUL
        System,        // the runtime directory or a lock file could not be used
    };

    IpcError(Kind kind, const QString &reason);

    Kind kind() const { return m_kind; }
    QString reason() const { return m_reason; }

private:
    Kind m_kind;
    QString m_reason;
};

} // namespace Platform
