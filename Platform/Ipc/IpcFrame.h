#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace Platform {

// One message on the wire: u32 length (big-endian, bytes after this field) · u8 kind ·
// u32 serial · u8 method length · method name (ASCII) · payload.
struct IpcFrame {
    enum class Kind : quint8 {
        Call = 1, // answered by exactly one Reply or Error with the same serial
        Reply = 2,
        OneWay = 3,
        Error = 4, // payload: UTF-8 reason
    };

    // Largest value of the length field; a bigger frame is a protocol error.
    static constexpr quint32 maxLength = 64u * 1024u * 1024u;
    static constexpr qsizetype lengthFieldSize = 4;
    // kind, serial and method length: the smallest possible frame body.
    static constexpr qsizetype minimumLength = 1 + 4 + 1;

    Kind kind = Kind::OneWay;
    quint32 serial = 0;
    QByteArray method;
    QByteArray payload;

    // The frame with its length field. Throws IpcError (ProtocolError) for a method name that
    // is not ASCII or longer than 255 bytes, or a frame over the size cap.
    QByteArray encode() const;
    // Throws IpcError (ProtocolError) when a frame body of this length is over the cap.
    static void checkLength(qint64 length);
    // Parses a frame body (the bytes after the length field). Throws IpcError (ProtocolError).
    static IpcFrame decode(QByteArrayView body);

    bool operator==(const IpcFrame &) const = default;
};

} // namespace Platform
