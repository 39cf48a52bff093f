#pragma once

#include "Platform/Ipc/IpcExportedObject.h"
#include "Platform/Ipc/IpcFrameReader.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLocalSocket>

#include <functional>
#include <vector>

namespace IpcTest {

using TestSupport::waitUntil;

// The far side of a connection: "echo" replies with the payload, "fail" answers an error,
// "hold" keeps the responder unanswered, anything else drops it unanswered.
class RecordingObject : public Platform::IpcExportedObject {
public:
    void handleCall(const QString &method, const QByteArray &payload, Platform::IpcResponder responder) override
    {
        calls.push_back(method);
        if (method == QLatin1String("echo"))
            responder.reply(payload);
        else if (method == QLatin1String("fail"))
            responder.fail(QStringLiteral("refused ") + QString::fromUtf8(payload));
        else if (method == QLatin1String("hold"))
            held.push_back(responder);
    }
    void handleOneWay(const QString &method, const QByteArray &payload) override
    {
        oneWays.emplace_back(method, payload);
    }

    std::vector<QString> calls;
    std::vector<Platform::IpcResponder> held;
    std::vector<std::pair<QString, QByteArray>> oneWays;
};

// A peer that speaks raw bytes, to put exact chunks and malformed frames on the wire.
class RawPeer {
public:
    explicit RawPeer(QLocalSocket *socket) : m_socket(socket) {}

    void write(const QByteArray &bytes)
    {
        m_socket->write(bytes);
        m_socket->flush();
    }
    // Waits until at least count frames have arrived.
    bool waitForFrames(std::size_t count)
    {
        return waitUntil([&] {
            m_reader.append(m_socket->readAll());
            while (auto frame = m_reader.next())
                frames.push_back(*frame);
            return frames.size() >= count;
        });
    }
    bool waitForClose()
    {
        return waitUntil([&] { return m_socket->state() == QLocalSocket::UnconnectedState; });
    }

    std::vector<Platform::IpcFrame> frames;

private:
    QLocalSocket *m_socket;
    Platform::IpcFrameReader m_reader;
};

} // namespace IpcTest
