#pragma once

#include "tools/EngineStandin/StandinSignIn.h"

#include <QObject>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

namespace LumoraStandin {

// Serves the sign-in page over plain HTTP on 127.0.0.1 only, on a port the system picks: the
// login root the front end accepts without TLS. Small and bounded: a few connections at a
// time, one short request each, closed after the answer or after a few seconds.
class StandinSignInServer final : public QObject {
    Q_OBJECT

public:
    static constexpr int kMaximumConnections = 8;
    static constexpr qsizetype kMaximumRequestBytes = 16 * 1024;
    static constexpr int kConnectionTimeoutMs = 10000;

    // Throws std::runtime_error when no loopback port can be had.
    explicit StandinSignInServer(StandinSignIn &signIn, QObject *parent = nullptr);

    // "http://127.0.0.1:<port>/": the login root to configure in the front end.
    QUrl rootUrl() const;

private:
    void accept();
    // Answers once the whole request is in; true when it was answered.
    bool answerWhenComplete(QTcpSocket &socket);
    static void send(QTcpSocket &socket, const StandinSignIn::Response &response);

    StandinSignIn &m_signIn;
    QTcpServer m_server;
    int m_open = 0;
};

} // namespace LumoraStandin
