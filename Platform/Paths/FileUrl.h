#pragma once

#include <QString>
#include <QUrl>

// File URLs made from path text and taken apart again, without touching the disk: a URL keeps
// the trailing slash its path was written with, and a relative path stays relative (it is not
// resolved against the working directory).
namespace Platform::FileUrl {

QUrl fromPath(const QString &path);

// The URL's path, decoded.
QString path(const QUrl &url);

// As PathText::lastPathComponent of the path: "file:///" gives "/".
QString lastPathComponent(const QUrl &url);

// The parent folder's URL, written with a trailing slash: "/a/b.txt" → "/a/", "/a/b/" → "/a/",
// "/a" → "/", and the root's parent is the root. A relative single name gives "./".
QUrl deletingLastPathComponent(const QUrl &url);

QString pathExtension(const QUrl &url);

} // namespace Platform::FileUrl
