/*
 * Turns an IpcFrame into wire bytes and back, throwing a ProtocolError where the wire rules are
 * broken. Both directions insist on an ASCII method name. The size cap sits in checkLength(),
 * which encode() calls itself but decode() leaves to its caller, since it gets only the body.
 */
#include "Platform/Ipc/IpcFrame.h"

#include "Platform/Ipc/IpcError.h"

#include <QtEndian>

#include <algorithm>
#include <limits>

namespace Platform {

namespace {

// The method length travels in one byte, so 255 is the longest name.
constexpr qsizetype maxMethodLength = std::numeric_limits<quint8>::max();

IpcError protocolError(const QString &reason)
{
    return IpcError(IpcError::Kind::ProtocolError, reason);
}

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

template <class T>
void appendBigEndian(QByteArray &out, T value)
{
    char bytes[sizeof(T)];
    qToBigEndian(value, bytes);
    out.append(bytes, sizeof(T));
}

} // namespace

QByteArray IpcFrame::encode() const
{
    if (method.size() > maxMethodLength || !isAscii(method))
        throw protocolError(
            QStringLiteral("Method name \"%1\" is not a short ASCII name").arg(QString::fromUtf8(method)));
    // Counts everything after the length field: a 4-byte name with a 10-byte payload gives 6 + 4 +
    // 10 = 20, and the whole frame takes 24 bytes.
    const qsizetype length = minimumLength + method.size() + payload.size();
    checkLength(length);

    QByteArray out;
    out.reserve(lengthFieldSize + length);
    appendBigEndian(out, quint32(length));
    out.append(char(kind));
    appendBigEndian(out, serial);
    out.append(char(method.size()));
    out.append(method);
    out.append(payload);
    return out;
}

void IpcFrame::checkLength(qint64 length)
{
    if (length > qint64(maxLength))
        throw protocolError(QStringLiteral("Frame of %1 bytes exceeds the 64 MiB limit").arg(length));
}

IpcFrame IpcFrame::decode(QByteArrayView body)
{
    // Bytes 0 to 5 are read below without further checks, so they must exist.
    if (body.size() < minimumLength)
        throw protocolError(QStringLiteral("Frame of %1 bytes is too short").arg(body.size()));
    const auto kindByte = quint8(body[0]);
    if (kindByte < quint8(Kind::Call) || kindByte > quint8(Kind::Error))
        throw protocolError(QStringLiteral("Unknown frame kind %1").arg(kindByte));
    // Through quint8, a length above 127 does not turn negative where char is signed.
    const qsizetype methodLength = quint8(body[5]);
    // With a method length of 10, a body of 15 bytes is refused, while one of 16 has an empty
    // payload.
    if (minimumLength + methodLength > body.size())
        throw protocolError(QStringLiteral("Method name runs past the end of the frame"));
    const QByteArrayView method = body.sliced(minimumLength, methodLength);
    if (!isAscii(method))
        throw protocolError(QStringLiteral("Method name is not ASCII"));

    IpcFrame frame;
    frame.kind = Kind(kindByte);
    frame.serial = qFromBigEndian<quint32>(body.data() + 1);
    frame.method = method.toByteArray();
    frame.payload = body.sliced(minimumLength + methodLength).toByteArray();
    return frame;
}

} // namespace Platform
