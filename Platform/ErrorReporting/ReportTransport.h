#pragma once

#include <QByteArray>
#include <QUrl>

namespace Platform {

// Delivers one envelope. Called from any thread; never blocks the caller on the network.
class ReportTransport {
public:
    virtual ~ReportTransport() = default;
    virtual void send(const QUrl &url, const QByteArray &authHeader, const QByteArray &envelope) = 0;
};

} // namespace Platform
