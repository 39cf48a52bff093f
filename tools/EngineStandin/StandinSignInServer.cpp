/*
 * Runs a minimal HTTP server on the loopback interface in front of the sign-in logic. accept()
 * limits and prepares each connection, answerWhenComplete() runs on arriving data until a whole
 * request is there, and send() writes the response and closes. A connection carries one request,
 * and its socket deletes itself on disconnect or timeout, which frees its place in the count.
 */
#include "tools/EngineStandin/StandinSignInServer.h"

#include "tools/EngineStandin/StandinLog.h"

#include <QTcpSocket>
#include <QTimer>

#include <stdexcept>

namespace LumoraStandin {

namespace {

QByteArray reasonOf(int status)
{
    // A status without a case here still goes out, but with the placeholder phrase.
    switch (status) {
    case 200:
        return "OK";
    case 303:
        return "See Other";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 413:
        return "Content Too Large";
    default:
        return "Status";
    }
}

StandinSignIn::Response plainRefusal(int status)
{
    return {status, QByteArrayLiteral("text/plain; charset=utf-8"), reasonOf(status) + '\n', {}};
}

} // namespace

StandinSignInServer::StandinSignInServer(StandinSignIn &signIn, QObject *parent)
    : QObject(parent), m_signIn(signIn), m_server(this)
{
    // Port 0 lets the system choose a free port, so the address is known only after listening;
    // rootUrl() reads it back.
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error("the sign-in page gets no loopback port: " + m_server.errorString().toStdString());
    connect(&m_server, &QTcpServer::newConnection, this, &StandinSignInServer::accept);
    qCInfo(standinLog).noquote() << "sign-in page on" << rootUrl().toString();
}

QUrl StandinSignInServer::rootUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(m_server.serverPort()));
}

void StandinSignInServer::accept()
{
    // One newConnection signal may stand for several waiting sockets, so the queue is drained.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        // A surplus socket is dropped before it is counted and before the decrement is connected,
        // which keeps the count balanced.
        if (m_open >= kMaximumConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++m_open;
        connect(socket, &QObject::destroyed, this, [this] { --m_open; });
        // What is unread stays in the socket; more than a request may hold is never taken in.
        socket->setReadBufferSize(kMaximumRequestBytes);
        // The flag is shared with the closure, which outlives this loop pass. It stops bytes that
        // arrive after the answer from being parsed as another request.
        auto answered = std::make_shared<bool>(false);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, answered] {
            if (!*answered)
                *answered = answerWhenComplete(*socket);
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // The limit runs from acceptance, whatever has arrived by then. With the socket as
        // context, the timer does nothing if the socket is already gone.
        QTimer::singleShot(kConnectionTimeoutMs, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
    }
}

bool StandinSignInServer::answerWhenComplete(QTcpSocket &socket)
{
    // peek() leaves the bytes in the socket, so a request that arrives in pieces is parsed from
    // its start at each signal.
    const QByteArray data = socket.peek(kMaximumRequestBytes);
    const qsizetype headerEnd = data.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
        // Below the limit the rest of the header may still come. At the limit the read buffer is
        // full and no more would arrive, so waiting would only end in the timeout.
        if (data.size() < kMaximumRequestBytes)
            return false;
        send(socket, plainRefusal(413));
        return true;
    }
    const QList<QByteArray> lines = data.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    // Expects three parts, as in GET /authorize?state=x HTTP/1.1; the carriage return left by the
    // split was trimmed above.
    if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/1.")) {
        send(socket, plainRefusal(400));
        return true;
    }
    qint64 length = 0;
    for (const QByteArray &line : lines.mid(1)) {
        const qsizetype colon = line.indexOf(':');
        // Header names are compared in lower case, and without this header the body length stays
        // 0.
        if (colon > 0 && line.left(colon).trimmed().toLower() == "content-length") {
            bool ok = false;
            length = line.mid(colon + 1).trimmed().toLongLong(&ok);
            if (!ok || length < 0) {
                send(socket, plainRefusal(400));
                return true;
            }
        }
    }
    // The 4 is the blank line's CR LF CR LF: with headerEnd at 100 and a length of 20, the body
    // starts at 104 and the request ends at 124.
    const qint64 whole = headerEnd + 4 + length;
    if (whole > kMaximumRequestBytes) {
        send(socket, plainRefusal(413));
        return true;
    }
    // The body is still incomplete; returning false keeps the flag unset, so the next data tries
    // again.
    if (data.size() < whole)
        return false;

    const QByteArray &method = requestLine[0];
    const QByteArray &target = requestLine[1];
    const qsizetype question = target.indexOf('?');
    const QByteArray path = question < 0 ? target : target.left(question);
    const QUrlQuery query(question < 0 ? QString() : QString::fromUtf8(target.mid(question + 1)));
    const StandinSignIn::Response response = m_signIn.handle(method, path, query, data.mid(headerEnd + 4, length));
    // The path only: the query and the body carry states, codes and verifiers.
    qCInfo(standinLog).noquote() << "sign-in page:" << method << path << response.status;
    send(socket, response);
    return true;
}

void StandinSignInServer::send(QTcpSocket &socket, const StandinSignIn::Response &response)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonOf(response.status) + "\r\n";
    head += "Content-Type: " + response.contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    if (!response.location.isEmpty())
        head += "Location: " + response.location + "\r\n";
    head += "Cache-Control: no-store\r\nReferrer-Policy: no-referrer\r\nConnection: close\r\n\r\n";
    socket.write(head + response.body);
    // Qt closes only after the pending bytes are written, so the response is not cut off.
    socket.disconnectFromHost();
}

} // namespace LumoraStandin
