/*
 * Checks the two requests a later launch can send to the running one, raise and openUrl, as they
 * travel inside IPC frames. Each must survive encoding and decoding, and a body that is neither
 * must decode to nullopt.
 */
#include "Platform/Ipc/IpcFrame.h"
#include "Platform/Process/SingleInstanceMessage.h"

#include <gtest/gtest.h>

using Platform::IpcFrame;
using Platform::SingleInstanceMessage;

namespace {

// Strips the length field that encode puts in front, because both decode functions take the body
// alone.
QByteArray bodyOf(const QByteArray &frame)
{
    return frame.mid(IpcFrame::lengthFieldSize);
}

QByteArray frameBody(IpcFrame::Kind kind, const QByteArray &method, const QByteArray &payload)
{
    return bodyOf(IpcFrame{kind, 0, method, payload}.encode());
}

} // namespace

TEST(SingleInstanceMessageTest, RoundTripsBothRequestsAsOneWayFrames)
{
    const std::vector<SingleInstanceMessage> messages = {
        SingleInstanceMessage::raise(),
        SingleInstanceMessage::openUrl(QUrl(QStringLiteral("lumora://auth-desktop?code=a%20b&state=x"))),
    };
    for (const SingleInstanceMessage &message : messages) {
        const QByteArray frame = message.encode();
        EXPECT_EQ(IpcFrame::decode(bodyOf(frame)).kind, IpcFrame::Kind::OneWay);
        EXPECT_EQ(SingleInstanceMessage::decode(bodyOf(frame)), message);
    }
}

TEST(SingleInstanceMessageTest, DropsWhatIsNotOneOfTheTwoRequests)
{
    // The handwritten bodies pass their length because they contain zero bytes, at which a
    // QByteArray made from the bare literal would stop. In the last row the byte before "raise"
    // says 9 although only 5 bytes follow. The rows built by frameBody are well-formed frames, so
    // there the message decoder itself has to refuse.
    const struct {
        const char *name;
        QByteArray body;
    } cases[] = {
        {"empty", QByteArray()},
        {"too short", QByteArray("\x03\x00", 2)},
        {"unknown kind", QByteArray("\x09\x00\x00\x00\x00\x05raise", 11)},
        {"a call", frameBody(IpcFrame::Kind::Call, "raise", {})},
        {"unknown method", frameBody(IpcFrame::Kind::OneWay, "quit", {})},
        {"raise with a payload", frameBody(IpcFrame::Kind::OneWay, "raise", "x")},
        {"url not encoded", frameBody(IpcFrame::Kind::OneWay, "openUrl", "lumora://a b")},
        {"relative url", frameBody(IpcFrame::Kind::OneWay, "openUrl", "auth-desktop")},
        {"empty url", frameBody(IpcFrame::Kind::OneWay, "openUrl", {})},
        {"method past the end", QByteArray("\x03\x00\x00\x00\x00\x09raise", 11)},
    };
    for (const auto &entry : cases)
        EXPECT_EQ(SingleInstanceMessage::decode(entry.body), std::nullopt) << entry.name;
}
