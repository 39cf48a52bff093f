#pragma once

#include <QString>
#include <QUrl>

namespace Platform {

// Whether data may be sent to url: https with a host, or plain http to this very machine
// (which is how the tests' own servers are reached).
bool isSecureOrLoopback(const QUrl &url);

// A host name alone: no scheme, user, port, path or stray characters.
bool isPlainHostName(const QString &host);

} // namespace Platform
