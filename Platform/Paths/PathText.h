#pragma once

#include <QString>

// Path operations on the text of a path alone: nothing here looks at the disk or at the
// working directory. "/" separates components; runs of trailing slashes are ignored, except
// that the root stays "/".
namespace Platform::PathText {

// "/a/b.txt" → "b.txt", "/a/b/" → "b", "/" → "/", "" → "".
QString lastPathComponent(const QString &path);

// "/a/b.txt" → "/a", "/a/b/" → "/a", "/a" → "/", "/" → "/", "b.txt" → "", "a/b" → "a".
QString deletingLastPathComponent(const QString &path);

// The text after the last dot of the last component: "/a/b.tar.gz" → "gz". A name that only
// starts with a dot (".profile") has none; "name." has the empty one.
QString pathExtension(const QString &path);

// The path is the folder or lies below it, both already clean: "/a/b" is within "/a", "/ab" is not.
bool isWithinFolder(const QString &path, const QString &folder);

} // namespace Platform::PathText
