/*
 * Translates between a launch request and a one-way IPC frame, with the method name telling the
 * two kinds apart. Decoding turns a frame error into an empty result, so bad input from a peer
 * does not throw IpcError at the caller.
 */
#include "Platform/Process/SingleInstanceMessage.h"

#include "Platform/Ipc/IpcError.h"
#include "Platform/Ipc/IpcFrame.h"

namespace Platform {

namespace {

const QByteArray kRaiseMethod = QByteArrayLiteral("raise");
const QByteArray kOpenUrlMethod = QByteArrayLiteral("openUrl");

} // namespace

QByteArray SingleInstanceMessage::encode() const
{
    IpcFrame frame;
    frame.kind = IpcFrame::Kind::OneWay;
    frame.method = kind == Kind::raise ? kRaiseMethod : kOpenUrlMethod;
    if (kind == Kind::openUrl)
        frame.payload = url.toEncoded();
    return frame.encode();
}

std::optional<SingleInstanceMessage> SingleInstanceMessage::decode(QByteArrayView body)
{
    IpcFrame frame;
    try {
        frame = IpcFrame::decode(body);
    } catch (const IpcError &) {
        return std::nullopt;
    }
    if (frame.kind != IpcFrame::Kind::OneWay)
        return std::nullopt;
    // A raise that carries a payload fails here and again at the openUrl test below, so it is
    // rejected.
    if (frame.method == kRaiseMethod && frame.payload.isEmpty())
        return raise();
    if (frame.method != kOpenUrlMethod)
        return std::nullopt;
    QUrl url = QUrl::fromEncoded(frame.payload, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        return std::nullopt;
    return openUrl(std::move(url));
}

} // namespace Platform
