#pragma once

#include <QString>
#include <QUrl>

namespace Platform {

// The one way links are built from a configured base: base with encodedPath after exactly one
// "/", whatever slashes either side brings. encodedPath is path text already percent-encoded
// where needed, so an escaped "%2F" stays inside its segment. An empty base (a service that is
// not configured) gives an empty URL.
QUrl appendingPath(const QUrl &base, const QString &encodedPath);

// text as one path segment: "/", "?", "#", "%" and spaces are percent-encoded.
QString pathSegment(const QString &text);

} // namespace Platform
