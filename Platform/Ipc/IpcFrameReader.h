#pragma once

#include "Platform/Ipc/IpcFrame.h"

#include <optional>

namespace Platform {

// Cuts a byte stream into frames, whatever the chunks it arrives in: a frame may be split
// over many reads and one read may hold many frames. An oversize length is refused as soon
// as its four bytes are in, before any of the body is buffered.
class IpcFrameReader {
public:
    void append(QByteArrayView bytes);
    // The next complete frame, or nothing until more bytes arrive. Throws IpcError
    // (ProtocolError) on a malformed frame; the stream is unusable afterwards.
    std::optional<IpcFrame> next();

private:
    QByteArray m_buffer;
    qsizetype m_offset = 0; // start of the first unread frame in m_buffer
};

} // namespace Platform
