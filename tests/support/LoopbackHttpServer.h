#pragma once

#include "support/TestSupport.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <memory>
#include <vector>

namespace TestSupport {

// A minimal HTTP server on 127.0.0.1 for the clients under test: it reads whole requests
// (headers and a Content-Length body), answers each with an empty 200 (or the response set
// with respondWith) and closes.
class LoopbackHttpServer {
public:
    struct Request {
        QByteArray requestLine; // "POST /path HTTP/1.1"
        QByteArray headers;     // as received, each line ending in \r\n
        QByteArray body;
    };

    LoopbackHttpServer()
    {
        m_listening = m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                serve(socket);
        });
    }

    bool isListening() const { return m_listening; }
    quint16 port() const { return m_server.serverPort(); }
    const std::vector<Request> &requests() const { return m_requests; }
    // The whole HTTP response (status line, headers, body) sent to every later request.
    void respondWith(QByteArray rawResponse) { m_response = std::move(rawResponse); }
    // The response for requests whose path ends with pathSuffix, in place of the common one.
    void respondTo(QByteArray pathSuffix, QByteArray rawResponse)
    {
        m_responsesByPath.emplace_back(std::move(pathSuffix), std::move(rawResponse));
    }
    // A whole response with the given status and body.
    static QByteArray httpResponse(int status, const QByteArray &body)
    {
        return "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Length: " + QByteArray::number(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    }

    // Runs the event loop until count requests have arrived or the real-time deadline passes.
    bool waitForRequests(std::size_t count, std::chrono::milliseconds deadline = std::chrono::seconds(20))
    {
        return TestSupport::waitUntil([&] { return m_requests.size() >= count; }, deadline);
    }

private:
    void serve(QTcpSocket *socket)
    {
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            *buffer += socket->readAll();
            const auto headerEnd = buffer->indexOf("\r\n\r\n");
            if (headerEnd < 0)
                return;
            const QByteArray head = buffer->left(headerEnd + 2);
            const QByteArray lowered = head.toLower();
            qsizetype length = 0;
            if (const auto at = lowered.indexOf("\r\ncontent-length:"); at >= 0) {
                const auto start = at + 17;
                length = lowered.mid(start, lowered.indexOf("\r\n", start) - start).trimmed().toLongLong();
            }
            if (buffer->size() - headerEnd - 4 < length)
                return;
            const auto lineEnd = head.indexOf("\r\n");
            m_requests.push_back({head.left(lineEnd), head.mid(lineEnd + 2), buffer->mid(headerEnd + 4, length)});
            socket->write(responseFor(head.left(lineEnd)));
            socket->disconnectFromHost();
        });
    }

    QByteArray responseFor(const QByteArray &requestLine) const
    {
        const QByteArray path = requestLine.split(' ').value(1);
        for (const auto &[suffix, response] : m_responsesByPath)
            if (path.endsWith(suffix))
                return response;
        return m_response;
    }

    QTcpServer m_server;
    std::vector<std::pair<QByteArray, QByteArray>> m_responsesByPath;
    bool m_listening = false;
    std::vector<Request> m_requests;
    QByteArray m_response = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
};

} // namespace TestSupport
