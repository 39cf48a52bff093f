/*
 * Cuts path text at its last separator once trailing ones are gone. The splitting functions go
 * through trimmed(), directly or by way of lastPathComponent, while isWithinFolder compares its
 * arguments exactly as they come.
 */
#include "Platform/Paths/PathText.h"

namespace Platform::PathText {

namespace {

const QChar kSeparator = QLatin1Char('/');

// The path without trailing separators; the root (any run of separators alone) stays "/".
QString trimmed(const QString &path)
{
    qsizetype end = path.size();
    while (end > 1 && path.at(end - 1) == kSeparator)
        --end;
    return path.left(end);
}

} // namespace

QString lastPathComponent(const QString &path)
{
    const QString trimmedPath = trimmed(path);
    if (trimmedPath == kSeparator)
        return trimmedPath;
    return trimmedPath.mid(trimmedPath.lastIndexOf(kSeparator) + 1);
}

QString deletingLastPathComponent(const QString &path)
{
    const QString trimmedPath = trimmed(path);
    const qsizetype separator = trimmedPath.lastIndexOf(kSeparator);
    if (separator < 0)
        return QString();
    if (separator == 0)
        return QString(kSeparator);
    // The cut can leave separators at the end: "/a//b" is cut at index 3 to "/a/", which this
    // second trim makes "/a".
    return trimmed(trimmedPath.left(separator));
}

QString pathExtension(const QString &path)
{
    const QString name = lastPathComponent(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || name == QLatin1String(".."))
        return QString();
    return name.mid(dot + 1);
}

bool isWithinFolder(const QString &path, const QString &folder)
{
    // A folder of "/" gets no second slash, since "//" would match none of its children.
    return path == folder || path.startsWith(folder.endsWith(u'/') ? folder : folder + u'/');
}

} // namespace Platform::PathText
