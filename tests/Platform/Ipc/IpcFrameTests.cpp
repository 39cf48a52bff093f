/*
 * Checks the frame format in memory, without sockets. Encoding is compared with literal bytes, the
 * reader is fed the same stream in different chunks, and both directions are tried at and just
 * past their limits, where a ProtocolError is expected.
 */
#include "Platform/Ipc/IpcError.h"
#include "Platform/Ipc/IpcFrame.h"
#include "Platform/Ipc/IpcFrameReader.h"

#include <gmock/gmock.h>

#include <QtEndian>

using namespace Platform;
using Kind = IpcFrame::Kind;

namespace {

QByteArray concatenated(const std::vector<IpcFrame> &frames)
{
    QByteArray bytes;
    for (const IpcFrame &frame : frames)
        bytes += frame.encode();
    return bytes;
}

// Takes frames until next() returns nothing, which means that no complete frame is buffered. Bytes
// of an unfinished frame stay in the reader for the next append().
std::vector<IpcFrame> readAll(IpcFrameReader &reader)
{
    std::vector<IpcFrame> frames;
    while (auto frame = reader.next())
        frames.push_back(*frame);
    return frames;
}

QByteArray lengthField(quint32 length)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(length, bytes.data());
    return bytes;
}

// Covers the four kinds, an empty payload, a payload with zero and non-ASCII bytes, and a serial
// near the top of its range.
const std::vector<IpcFrame> sampleFrames = {
    {Kind::Call, 1, "processQuery", R"({"id":1,"num":2,"params":{}})"},
    {Kind::Reply, 1, "", QByteArray("\0\x01\xff binary", 10)},
    {Kind::OneWay, 0, "processSignal", ""},
    {Kind::Error, 0xfffffffe, "", "la connexion a échoué"},
};

} // namespace

TEST(IpcFrameTest, EncodesTheWireLayout)
{
    const IpcFrame frame{Kind::Call, 0x01020304, "ab", "xyz"};
    // The length counts what follows it: kind 1, serial 4, method length 1, method 2 and payload 3
    // make 11, or 0x0b. With the length field itself the frame has 15 bytes. The literal is split
    // because "\x02ab" would be read as one hex escape.
    const QByteArray expected("\x00\x00\x00\x0b"
                              "\x01"
                              "\x01\x02\x03\x04"
                              "\x02"
                              "ab"
                              "xyz",
                              15);
    EXPECT_EQ(frame.encode(), expected);
}

TEST(IpcFrameTest, ReaderRestoresFramesWhateverTheChunking)
{
    const QByteArray stream = concatenated(sampleFrames);

    IpcFrameReader coalesced;
    coalesced.append(stream);
    EXPECT_EQ(readAll(coalesced), sampleFrames);

    IpcFrameReader byteByByte;
    std::vector<IpcFrame> frames;
    for (char byte : stream) {
        byteByByte.append(QByteArrayView(&byte, 1));
        const auto more = readAll(byteByByte);
        frames.insert(frames.end(), more.begin(), more.end());
    }
    EXPECT_EQ(frames, sampleFrames);

    // A frame and a half, then the rest with another frame behind it.
    IpcFrameReader split;
    // Seven bytes into the second frame falls inside its serial, after the length and the kind.
    // The first append completes one frame, the second the remaining three.
    const qsizetype cut = sampleFrames[0].encode().size() + 7;
    split.append(stream.first(cut));
    EXPECT_EQ(readAll(split).size(), 1u);
    split.append(stream.sliced(cut));
    EXPECT_EQ(readAll(split).size(), 3u);
}

TEST(IpcFrameTest, ReaderRefusesMalformedFrames)
{
    // The fixed fields take 6 bytes, so a length of 5 cannot hold them. In the rows below, the
    // bytes after the length are kind, four serial bytes, method length and method; the overlong
    // method claims 5 bytes where one is left.
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"over the size cap, refused from its length alone", lengthField(IpcFrame::maxLength + 1)},
        {"shorter than the fixed fields", lengthField(5) + QByteArray(5, '\x01')},
        {"kind 0", lengthField(6) + QByteArray("\x00\0\0\0\x01\x00", 6)},
        {"kind 5", lengthField(6) + QByteArray("\x05\0\0\0\x01\x00", 6)},
        {"method longer than the frame", lengthField(7) + QByteArray("\x03\0\0\0\x01\x05m", 7)},
        {"method not ASCII", lengthField(7) + QByteArray("\x03\0\0\0\x01\x01\xe9", 7)},
    };
    for (const auto &c : cases) {
        IpcFrameReader reader;
        reader.append(c.bytes);
        try {
            reader.next();
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const IpcError &error) {
            EXPECT_EQ(error.kind(), IpcError::Kind::ProtocolError) << c.name;
        }
    }

    // Exactly at the cap is a frame still arriving, not an error.
    IpcFrameReader atCap;
    // The fixed fields are valid and the body is still missing, so next() has to report that it
    // needs more bytes.
    atCap.append(lengthField(IpcFrame::maxLength) + QByteArray("\x03\0\0\0\0\0", 6));
    EXPECT_EQ(atCap.next(), std::nullopt);
}

TEST(IpcFrameTest, EncodeRefusesWhatTheFrameCannotCarry)
{
    // A method of 256 bytes is one more than its length byte can state. The last payload makes the
    // frame one byte longer than maxLength.
    const IpcFrame cases[] = {
        {Kind::OneWay, 0, QByteArray(256, 'm'), ""},
        {Kind::OneWay, 0, "méthode", ""},
        {Kind::Reply, 1, "", QByteArray(IpcFrame::maxLength - IpcFrame::minimumLength + 1, 'x')},
    };
    for (const IpcFrame &frame : cases) {
        try {
            frame.encode();
            ADD_FAILURE() << "encoded a frame with method " << frame.method.left(20).toStdString();
        } catch (const IpcError &error) {
            EXPECT_EQ(error.kind(), IpcError::Kind::ProtocolError);
        }
    }
    // With an empty method, the fixed fields and this payload add up to exactly maxLength. The
    // length field comes on top, as it is not counted in the cap.
    const IpcFrame atCap{Kind::Reply, 1, "", QByteArray(IpcFrame::maxLength - IpcFrame::minimumLength, 'x')};
    EXPECT_EQ(atCap.encode().size(), qsizetype(IpcFrame::lengthFieldSize + IpcFrame::maxLength));
}
